#!/usr/bin/env bash
# Writes the seed files made by tools other than our generator into other/ beside
# this script: ImageMagick pictures of every PNG colour type, JPEGs and BMPs,
# archives made by zip and by Python's zipfile, and a few damaged files made by
# hand with Python. Needs ImageMagick 6 (convert), zip and python3.
#
# The committed files are what the tests read; run this again only to remake them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/other"
mkdir -p "$out"
cd "$out"

# Dates and times would make every run write different bytes.
png() { convert "${@:1:$#-1}" -define png:exclude-chunks=date,time "${@: -1}"; }

grey='gradient:gray(20%)-gray(80%)'
png -size 6x4 "$grey" -colorspace Gray -define png:color-type=0 -define png:bit-depth=8 grey8.png
png -size 6x4 "$grey" -colorspace Gray -define png:color-type=0 -define png:bit-depth=4 grey4.png
png -size 6x4 "$grey" -colorspace Gray -define png:color-type=0 -define png:bit-depth=16 grey16.png
# What image editors write for a grey picture with one see-through level: a tRNS chunk.
png -size 6x4 "$grey" -colorspace Gray -transparent 'gray(20%)' -define png:color-type=0 -define png:bit-depth=8 \
  grey8_trns.png
png -size 6x4 "$grey" -colorspace Gray -alpha set -channel A -fx '0.25+i/8' +channel \
  -define png:color-type=4 grey_alpha.png

colours='xc:rgb(200,40,30)'
png -size 6x4 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 3,0 5,3' \
  -define png:color-type=3 palette.png
png -size 6x4 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 3,0 5,3' -transparent 'rgb(20,90,180)' \
  PNG8:palette_trns.png
png -size 6x4 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 3,0 5,3' -define png:color-type=2 rgb.png
png -size 6x4 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 3,0 5,3' -define png:color-type=2 -define png:bit-depth=16 rgb16.png
png -size 6x4 "$colours" -alpha set -channel A -fx 'i/5' +channel -define png:color-type=6 rgba.png
png -size 6x4 "$colours" -alpha set -channel A -fx 'i/5' +channel -define png:color-type=6 -define png:bit-depth=16 rgba16.png
png -size 9x7 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 0,4 8,6' -interlace PNG -define png:color-type=2 \
  interlaced.png

convert -size 16x8 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 8,0 15,7' -quality 95 colour.jpg
convert -size 16x8 "$grey" -colorspace Gray -quality 95 grey.jpg
convert -size 16x8 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 8,0 15,7' -interlace JPEG -quality 95 \
  progressive.jpg
convert -size 6x4 "$colours" -fill 'rgb(20,90,180)' -draw 'rectangle 3,0 5,3' -type TrueColor BMP3:rgb24.bmp
convert -size 4x24 'gradient:rgb(200,40,30)-rgb(20,90,180)' -type Palette -compress None BMP3:palette8.bmp
convert -size 6x4 "$colours" -alpha set -channel A -fx 'i/5' +channel -define bmp:format=bmp4 rgba32.bmp

# Pages of the hand-written font harbour.fnt: a grey page (A, B) and an RGBA page (C).
png -size 32x16 xc:black -fill white -draw 'rectangle 0,0 2,5' -draw 'rectangle 8,0 11,5' \
  -define png:color-type=0 -define png:bit-depth=8 harbour_0.png
png -size 32x16 xc:none -fill 'rgb(200,40,30)' -draw 'rectangle 0,0 4,5' -define png:color-type=6 harbour_1.png

python3 - <<'PY'
import struct, zlib

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

# A grey picture with a long note before its pixels, cut short inside the note:
# the file ends in the middle of an ancillary chunk.
raw = b"".join(b"\0" + bytes((x * 40) & 0xFF for x in range(6)) for _ in range(4))
whole = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 6, 4, 8, 0, 0, 0, 0)) +
         chunk(b"tEXt", b"Comment\0" + b"harbour ledger " * 40) + chunk(b"IDAT", zlib.compress(raw)) +
         chunk(b"IEND", b""))
open("truncated_text.png", "wb").write(whole[:33 + 300])

# An 8-bit palette BMP whose header claims 0 bits per pixel.
bmp = bytearray(open("palette8.bmp", "rb").read())
struct.pack_into("<H", bmp, 28, 0)
open("false_depth.bmp", "wb").write(bmp)
PY

# Archives: one by Info-ZIP's zip (with a folder entry and an upper-case name), one by Python's zipfile.
rm -rf zipsrc && mkdir -p zipsrc/Fonts
cp grey8.png zipsrc/Page_0.PNG
printf '<Strings>\n  <String id="QUAY">The lamp by the quay</String>\n</Strings>\n' > zipsrc/Fonts/Labels.xml
rm -f zip_tool.zip
(cd zipsrc && TZ=UTC touch -t 202601010000 Page_0.PNG Fonts Fonts/Labels.xml && zip -q -X -r ../zip_tool.zip Page_0.PNG Fonts)
rm -rf zipsrc
python3 - <<'PY'
import zipfile
with zipfile.ZipFile("python_zipfile.zip", "w") as z:
    def add(name, data, method):
        info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
        info.compress_type = method
        z.writestr(info, data)
    add("pictures/", b"", zipfile.ZIP_STORED)
    add("pictures/rgba.png", open("rgba.png", "rb").read(), zipfile.ZIP_STORED)
    add("notes/journal.xml", b"<Journal><Page n=\"1\">Ink on the ledger</Page></Journal>\n", zipfile.ZIP_DEFLATED)
PY
