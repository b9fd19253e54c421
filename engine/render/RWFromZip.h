#pragma once

#include <string>

struct SDL_RWops;

// Opens a content file as an SDL stream. Reading serves the plain file when it
// exists, else a member of a (possibly XOR-scrambled) zip archive standing in for
// one of its directories (member names matched without case), else a plain file
// whose path differs only in letter case. Writing opens a plain file. Null when
// nothing is found.
SDL_RWops* RWFromZip(const char* path, const char* mode);

// The path as RWFromZip opens it: "." components dropped, ".." removing the
// component before it (and dropped when there is none, so a path never climbs
// above where it starts), repeated slashes collapsed, a leading "/" kept.
std::string normaliseContentPath(const std::string& path);

// The low-level read the archive layer uses for archive files: reads from the
// descriptor's current position, giving 'P' and 'K' for offsets 0 and 1 and every
// later byte XORed with the key those two bytes carry. Returns bytes read or -1.
long readScrambledArchive(int fd, void* buffer, unsigned long length);
