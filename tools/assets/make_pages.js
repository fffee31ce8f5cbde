#!/usr/bin/env node
// Writes the HTML pages of the application folder and the two lists that the
// sample-tariff generator loads into the tables `help` and `tariff`:
//   data/help/<item>.htm, data/help/index.html, data/help/topics.csv
//   data/Drelin199/<item>.htm, the three shipping-location pages,
//   data/Drelin199/items.csv, and the stylesheet of each folder
// Run from the repository root: node tools/assets/make_pages.js
// The output is committed; run again after changing the content files.
'use strict';

const fs = require('fs');
const path = require('path');
const helpTopics = require('./help_topics.js');
const tariffItems = require('./tariff_items.js');
const shipLocPages = require('./shiploc_pages.js');
const page = require('./page_template.js');

const root = path.resolve(__dirname, '..', '..');
const dataDir = path.join(root, 'data');

// The quick reference pages open the tariff item window at these list
// positions; each must hold the item whose charges the page quotes.
const kQuickReferencePositions = {
  0: 100, 1: 203, 5: 205, 6: 241, 7: 206, 10: 217, 12: 201, 13: 200, 17: 211, 18: 212, 19: 213,
  20: 238, 21: 227, 23: 226, 24: 214, 27: 232, 28: 235, 29: 236, 30: 209, 32: 216, 33: 237,
  34: 207, 35: 218, 36: 234, 38: 202, 42: 221, 47: 219, 50: 228, 51: 229, 52: 220, 54: 224,
  56: 225, 57: 230, 58: 222, 59: 24, 60: 231, 61: 210, 62: 239,
};

function fail(message) {
  console.error('make_pages: ' + message);
  process.exit(1);
}

// The list windows read the rows in title order, and the database compares
// titles without regard to case; the order must be the same either way.
function checkTitleOrder(rows, what) {
  const titles = rows.map((r) => r.title);
  const byBytes = [...titles].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  const byNoCase = [...titles].sort((a, b) => {
    const x = a.toLowerCase();
    const y = b.toLowerCase();
    return x < y ? -1 : x > y ? 1 : 0;
  });
  titles.forEach((t, i) => {
    if (byBytes[i] !== t || byNoCase[i] !== t) fail(`${what}: "${t}" is out of title order`);
  });
  const items = new Set(rows.map((r) => r.item));
  if (items.size !== rows.length) fail(`${what}: item numbers are not unique`);
  for (const r of rows) {
    if (!Number.isInteger(r.item) || r.item < 0 || r.item > 32767) fail(`${what}: bad item ${r.item}`);
  }
}

function csvField(text) {
  return '"' + text.replace(/"/g, '""') + '"';
}

function writeCsv(file, rows) {
  const lines = ['Title,Item'].concat(rows.map((r) => `${csvField(r.title)},${r.item}`));
  fs.writeFileSync(file, lines.join('\n') + '\n');
}

function makeFolder(name) {
  const dir = path.join(dataDir, name);
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, page.kStyleSheet), page.kStyle + '\n');
  return dir;
}

function writeHelp() {
  const dir = makeFolder('help');
  const sorted = [...helpTopics].sort((a, b) => (a.title.toLowerCase() < b.title.toLowerCase() ? -1 : 1));
  checkTitleOrder(sorted, 'help');
  for (const topic of sorted) {
    fs.writeFileSync(path.join(dir, `${topic.item}.htm`), page.helpPage(topic));
  }
  fs.writeFileSync(path.join(dir, 'index.html'), page.helpContents(sorted));
  writeCsv(path.join(dir, 'topics.csv'), sorted);
}

function writeTariff() {
  const dir = makeFolder('Drelin199');
  checkTitleOrder(tariffItems, 'tariff');
  for (const [position, item] of Object.entries(kQuickReferencePositions)) {
    const row = tariffItems[Number(position)];
    if (!row || row.item !== item) fail(`tariff: list position ${position} must hold item ${item}`);
  }
  for (const item of tariffItems) {
    fs.writeFileSync(path.join(dir, `${item.item}.htm`), page.tariffPage(item));
  }
  writeCsv(path.join(dir, 'items.csv'), tariffItems);
  for (const [name, content] of Object.entries(shipLocPages)) {
    fs.writeFileSync(path.join(dir, name), page.plainPage(content.title, content.paragraphs));
  }
}

writeHelp();
writeTariff();
console.log(`make_pages: ${helpTopics.length} help topics, ${tariffItems.length} tariff items written`);
