// Shared helpers for the geography conversion scripts in tools/geo.
'use strict';
const path = require('path');
const fs = require('fs');

// Folder holding the npm packages the scripts read (see tools/geo/README.md).
function sourceModules() {
  const dir = process.argv[2] || process.env.GEO_SRC || '/tmp/geo-src/node_modules';
  if (!fs.existsSync(dir)) {
    console.error(`package folder not found: ${dir}\n` +
      'install the source packages first, see tools/geo/README.md');
    process.exit(2);
  }
  return dir;
}

function requireFrom(modules, name) {
  return require(path.join(modules, name));
}

function outDir() {
  const dir = process.argv[3] || path.join(__dirname, '..', '..', 'data', 'geo');
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

function packageVersion(modules, name) {
  return JSON.parse(fs.readFileSync(path.join(modules, name, 'package.json'), 'utf8')).version;
}

// Upper-case ASCII text for a CSV field without quoting: accents dropped,
// commas and quotes removed, blanks collapsed.
function tariffText(s) {
  return s.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
    .toUpperCase()
    .replace(/[",]/g, ' ')
    .replace(/\s*\/\s*/g, '/')
    .replace(/\s+/g, ' ')
    .trim();
}

function fixed4(v) {
  const s = Number(v).toFixed(4);
  return s === '-0.0000' ? '0.0000' : s;
}

function writeCsv(file, header, rows) {
  const text = [header.join(',')].concat(rows.map(r => r.join(','))).join('\n') + '\n';
  fs.writeFileSync(file, text);
  console.log(`${path.basename(file)}: ${rows.length} rows`);
}

module.exports = { sourceModules, requireFrom, outDir, packageVersion, tariffText, fixed4, writeCsv };
