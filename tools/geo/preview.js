#!/usr/bin/env node
// Draws data/geo/state_shapes.csv into a PNG for a visual check (not part of
// the build):  node tools/geo/preview.js [shapes.csv] [out.png] [zoom]
'use strict';
const fs = require('fs');
const path = require('path');
const { Image } = require('./png');

const file = process.argv[2] || path.join(__dirname, '..', '..', 'data', 'geo', 'state_shapes.csv');
const outFile = process.argv[3] || '/tmp/state_shapes.png';
const zoom = Number(process.argv[4] || 2);
const W = 593, H = 329;

const img = new Image(W * zoom, H * zoom, [200, 225, 245]);
const palette = [[246, 224, 181], [200, 230, 170], [240, 190, 190], [210, 200, 240], [250, 250, 190], [190, 225, 225]];
const PNQ = [235, 235, 235];
const regions = {};
const statesCsv = path.join(path.dirname(file), 'states.csv');
if (fs.existsSync(statesCsv))
  for (const line of fs.readFileSync(statesCsv, 'utf8').trim().split('\n').slice(1)) {
    const [, code, region] = line.split(',');
    regions[code] = region;
  }
const regionColour = { PKR: [246, 224, 181], PMD: [200, 230, 170], PLT: [210, 200, 240], PNQ };

const rings = [];
let codes = new Map();
for (const line of fs.readFileSync(file, 'utf8').trim().split('\n')) {
  const [name, code, pts] = line.split(',');
  const nums = pts.trim().split(/\s+/).map(Number);
  const ring = [];
  for (let i = 0; i < nums.length; i += 2) ring.push([nums[i] * zoom, nums[i + 1] * zoom]);
  if (!codes.has(code)) codes.set(code, codes.size);
  rings.push({ code, ring });
}
for (const { code, ring } of rings)
  img.fill(ring, regionColour[regions[code]] || palette[codes.get(code) % palette.length]);
for (const { ring } of rings) img.outline(ring, [90, 90, 90]);
// frame of the 593 x 329 picture
img.outline([[0.5, 0.5], [W * zoom - 0.5, 0.5], [W * zoom - 0.5, H * zoom - 0.5], [0.5, H * zoom - 0.5]], [255, 0, 0]);
fs.writeFileSync(outFile, img.png());
console.log(`wrote ${outFile}`);
