#!/usr/bin/env node
// Writes data/geo/us_zips.csv and data/geo/ca_fsa.csv from the npm package
// "zipcodes" (BSD licence).
//   node tools/geo/make_postal.js [node_modules folder] [output folder]
'use strict';
const path = require('path');
const { sourceModules, requireFrom, outDir, packageVersion, tariffText, fixed4, writeCsv } =
  require('./common');

const modules = sourceModules();
const out = outDir();
console.log(`zipcodes ${packageVersion(modules, 'zipcodes')}`);

// ---------------------------------------------------------------- US ZIPs
// APO/FPO/DPO military codes (state AA, AE, AP) are left out: they have no
// usable position (mostly 0,0) and are not freight destinations.
const MILITARY = new Set(['AA', 'AE', 'AP']);
// Known slips in the package data, corrected here.
const US_FIXES = {
  '10200': r => { r.longitude = -Math.abs(r.longitude); }, // east longitude in NYC
};

const us = requireFrom(modules, 'zipcodes/lib/codes.js').codes;
const usRows = [];
let skipped = 0;
for (const zip of Object.keys(us)) {
  const r = Object.assign({}, us[zip]);
  if (!/^\d{5}$/.test(zip)) throw new Error(`bad ZIP ${zip}`);
  if (MILITARY.has(r.state)) { skipped++; continue; }
  if (US_FIXES[zip]) US_FIXES[zip](r);
  if (!Number.isFinite(r.latitude) || !Number.isFinite(r.longitude) ||
      Math.abs(r.latitude) < 1 || Math.abs(r.longitude) < 1)
    throw new Error(`ZIP ${zip} has no position`);
  if (!/^[A-Z]{2}$/.test(r.state)) throw new Error(`ZIP ${zip} has state ${r.state}`);
  usRows.push([zip, tariffText(r.city), r.state, fixed4(r.latitude), fixed4(r.longitude)]);
}
usRows.sort((a, b) => a[0].localeCompare(b[0]));
console.log(`US: ${skipped} military codes left out`);
writeCsv(path.join(out, 'us_zips.csv'), ['zip', 'city', 'state', 'lat', 'lon'], usRows);

// ------------------------------------------------------------ Canada FSAs
// The province comes from the FSA's first letter (X splits into NU and NT).
const PROVINCE = {
  A: 'NL', B: 'NS', C: 'PE', E: 'NB', G: 'QC', H: 'QC', J: 'QC',
  K: 'ON', L: 'ON', M: 'ON', N: 'ON', P: 'ON', R: 'MB', S: 'SK', T: 'AB',
  V: 'BC', Y: 'YT',
};
function provinceOf(fsa) {
  if (fsa[0] === 'X') return /^X0[ABC]$/.test(fsa) ? 'NU' : 'NT';
  return PROVINCE[fsa[0]];
}

// In nine rows of the package the place name held a comma, which shifted the
// fields: the name is split over city and province, the latitude sits in the
// longitude field and the longitude is lost. The name is joined again, the
// latitude taken back, and the position completed by hand (approximate,
// a point inside the named area).
const CA_BROKEN = {
  V0N: { lat: 49.4742, lon: -123.7545 }, // Sunshine Coast (Sechelt)
  E1H: { lon: -64.7200 },                // Lakeville, near Moncton
  E2E: { lon: -65.9900 },                // Rothesay, Quispamsis
  E2H: { lon: -66.0200 },                // Saint John north-east, Renforth
  E3C: { lon: -66.6700 },                // Fredericton south-west, New Maryland
  K0C: { lon: -74.8500 },                // Stormont, Dundas and Glengarry
  K0H: { lat: 44.7000, lon: -76.7000 },  // Frontenac and Addington counties
  K0K: { lon: -77.2000 },                // Quinte shores, Picton
  P0M: { lon: -81.4000 },                // Algoma, Sudbury district
};
// Reserved code, not a place.
const CA_SKIP = new Set(['H0H']);

// Accented letters were lost in the package (U+FFFD); restore the ASCII letter.
function restoreAccents(s) {
  const R = '\uFFFD';
  return s
    .replace(new RegExp(`C${R}te`, 'gi'), m => m[0] + 'ote')
    .replace(new RegExp(`A${R}ores`, 'gi'), 'Acores')
    .replace(new RegExp(`Fran${R}ois`, 'gi'), 'Francois')
    .replace(new RegExp(`Ch${R}teau`, 'gi'), 'Chateau')
    .replace(new RegExp(`Gr${R}ce`, 'gi'), 'Grace')
    .replace(new RegExp(`${R}le`, 'g'), 'Ile')
    .replace(new RegExp(R, 'g'), 'e');
}

function cleanPlace(s) {
  return tariffText(restoreAccents(s).replace(/(\w)- +(\w)/g, '$1-$2'));
}

const ca = requireFrom(modules, 'zipcodes/lib/codesCanada.js').codes;
const caRows = [];
for (const fsa of Object.keys(ca)) {
  if (CA_SKIP.has(fsa)) continue;
  const r = Object.assign({}, ca[fsa]);
  if (!/^[A-Z]\d[A-Z]$/.test(fsa)) throw new Error(`bad FSA ${fsa}`);
  let place = r.city;
  if (CA_BROKEN[fsa]) {
    const fix = CA_BROKEN[fsa];
    place = `${r.city} / ${r.state}`;
    r.latitude = fix.lat !== undefined ? fix.lat : r.longitude;
    r.longitude = fix.lon;
  }
  if (!Number.isFinite(r.latitude) || !Number.isFinite(r.longitude) ||
      r.latitude < 41 || r.latitude > 84 || r.longitude < -142 || r.longitude > -52)
    throw new Error(`FSA ${fsa} has a bad position ${r.latitude},${r.longitude}`);
  caRows.push([fsa, provinceOf(fsa), cleanPlace(place), fixed4(r.latitude), fixed4(r.longitude)]);
}
caRows.sort((a, b) => a[0].localeCompare(b[0]));
writeCsv(path.join(out, 'ca_fsa.csv'), ['fsa', 'province', 'place', 'lat', 'lon'], caRows);
