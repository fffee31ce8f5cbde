#!/usr/bin/env node
// Writes data/graphics/finger.cur, the pointing-hand cursor of the label
// buttons: a Windows cursor file holding one 32 x 32 image, 32 bits per
// pixel with its AND mask, hot spot at the tip of the index finger.
// Run from the repository root: node tools/assets/make_cursor.js
'use strict';

const fs = require('fs');
const path = require('path');

// '.' transparent, 'X' black outline, 'o' white fill. Rows from the top.
const kHand = [
  '.....XX..........',
  '....XooX.........',
  '....XooX.........',
  '....XooX.........',
  '....XooX.........',
  '....XooXXX.......',
  '....XooXooXXX....',
  '....XooXooXooXX..',
  '....XooXooXooXoX.',
  'XX..XooXooXooXooX',
  'XooXXoooooooooooX',
  'XoooXoooooooooooX',
  '.XooXoooooooooooX',
  '..XoooooooooooooX',
  '..XoooooooooooooX',
  '...XooooooooooooX',
  '...XoooooooooooX.',
  '....XooooooooooX.',
  '....XooooooooooX.',
  '.....XooooooooX..',
  '.....XooooooooX..',
  '.....XXXXXXXXXX..',
];
const kSize = 32;
const kLeft = 1;  // the picture's place in the 32 x 32 image
const kTop = 0;
const kHotX = kLeft + 5;  // the fingertip
const kHotY = kTop;

function pixel(x, y) {
  const row = kHand[y - kTop];
  if (!row) return '.';
  return row[x - kLeft] || '.';
}

function build() {
  const xorBytes = kSize * kSize * 4;
  const maskStride = 4;  // 32 one-bit pixels a row, already a multiple of 4 bytes
  const maskBytes = kSize * maskStride;
  const headerBytes = 40;
  const imageBytes = headerBytes + xorBytes + maskBytes;
  const out = Buffer.alloc(6 + 16 + imageBytes);

  // ICONDIR: reserved, type 2 (cursor), one image.
  out.writeUInt16LE(0, 0);
  out.writeUInt16LE(2, 2);
  out.writeUInt16LE(1, 4);
  // Directory entry: size, no palette, hot spot, image size and offset.
  out.writeUInt8(kSize, 6);
  out.writeUInt8(kSize, 7);
  out.writeUInt8(0, 8);
  out.writeUInt8(0, 9);
  out.writeUInt16LE(kHotX, 10);
  out.writeUInt16LE(kHotY, 12);
  out.writeUInt32LE(imageBytes, 14);
  out.writeUInt32LE(22, 18);

  // BITMAPINFOHEADER: the height counts the colour image and the mask.
  let p = 22;
  out.writeUInt32LE(headerBytes, p);
  out.writeInt32LE(kSize, p + 4);
  out.writeInt32LE(kSize * 2, p + 8);
  out.writeUInt16LE(1, p + 12);
  out.writeUInt16LE(32, p + 14);
  out.writeUInt32LE(0, p + 16);  // no compression
  out.writeUInt32LE(xorBytes + maskBytes, p + 20);
  p += headerBytes;

  // Colour image, bottom row first, blue-green-red-alpha.
  for (let y = kSize - 1; y >= 0; --y) {
    for (let x = 0; x < kSize; ++x) {
      const c = pixel(x, y);
      const value = c === 'o' ? 255 : 0;
      const alpha = c === '.' ? 0 : 255;
      out.writeUInt8(value, p++);
      out.writeUInt8(value, p++);
      out.writeUInt8(value, p++);
      out.writeUInt8(alpha, p++);
    }
  }
  // AND mask, bottom row first: 1 leaves the screen as it is.
  for (let y = kSize - 1; y >= 0; --y) {
    for (let byte = 0; byte < maskStride; ++byte) {
      let bits = 0;
      for (let bit = 0; bit < 8; ++bit) {
        if (pixel(byte * 8 + bit, y) === '.') bits |= 0x80 >> bit;
      }
      out.writeUInt8(bits, p++);
    }
  }
  return out;
}

const target = path.resolve(__dirname, '..', '..', 'data', 'graphics', 'finger.cur');
fs.mkdirSync(path.dirname(target), { recursive: true });
fs.writeFileSync(target, build());
console.log(`make_cursor: ${target} (hot spot ${kHotX}, ${kHotY})`);
