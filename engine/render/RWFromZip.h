#pragma once

struct SDL_RWops;

// Opens a content file as an SDL stream. Reading serves the plain file when it
// exists, else a member of a (possibly XOR-scrambled) zip archive standing in for
// one of its directories. Writing opens a plain file. Null when nothing is found.
SDL_RWops* RWFromZip(const char* path, const char* mode);
