#!/usr/bin/env node
// Writes the two bill-of-lading templates of the application folder:
//   data/BL/BLFront.PDF  the bill itself, a form whose text fields the bill
//                        printing fills by name
//   data/BL/BLBack.pdf   the terms and conditions, no fields
// Run from the repository root: node tools/assets/make_bl_forms.js
'use strict';

const fs = require('fs');
const path = require('path');
const { Page, writePdf, wrap } = require('./pdf_writer.js');
const kTerms = require('./bl_terms.js');

const kWidth = 612;  // US Letter, points
const kHeight = 792;
const kLeft = 36;
const kRight = kWidth - 36;
const kShade = [0.85, 0.87, 0.93];
const kLines = 5;

// A box with a small caption in its top left corner.
function box(page, x, y, w, h, caption) {
  page.rect(x, y, w, h);
  if (caption) page.text(x + 3, y + h - 8, caption, 6.5, { bold: true });
}

// A party block: caption, then name, address and city/state/ZIP fields.
function party(page, x, y, w, caption, prefix) {
  const h = 74;
  box(page, x, y, w, h, caption);
  const rows = [['Name', 'Name'], ['Address', 'Address'], ['City, State, ZIP', 'CityStateZip']];
  rows.forEach(([label, suffix], i) => {
    const rowY = y + h - 28 - i * 20;
    page.text(x + 4, rowY + 4, label, 6.5);
    page.field(prefix + suffix, x + 62, rowY, w - 68, 15);
  });
}

function front() {
  const page = new Page(kWidth, kHeight);
  const full = kRight - kLeft;

  // Heading.
  page.rect(kLeft, 742, full, 28, { fill: [0.196, 0.275, 0.518], stroke: false });
  page.ops.push('1 g');
  page.text(kLeft + 8, 751, 'STRAIGHT BILL OF LADING - SHORT FORM', 14, { bold: true });
  page.text(kRight - 8, 756, 'ORIGINAL - NOT NEGOTIABLE', 8, { bold: true, align: 'right' });
  page.text(kRight - 8, 747, 'Domestic and cross-border LTL', 7, { align: 'right' });
  page.ops.push('0 g');
  page.text(kLeft, 730, 'Carrier: Halvorn Freight', 9, { bold: true });
  page.text(kRight, 730, 'Rates and rules: tariffs HLVN 599 and HLVN 199-R', 7.5, { align: 'right' });

  // Reference numbers.
  const refs = [['Date', 'Date'], ["Shipper's B/L No.", 'SN#'], ['PRO Number', 'ProNumber'], ['P.O. Number', 'PO#']];
  const refW = full / refs.length;
  refs.forEach(([caption, name], i) => {
    const x = kLeft + i * refW;
    box(page, x, 692, refW, 30, caption);
    page.field(name, x + 4, 695, refW - 8, 15, { size: 10 });
  });

  // Parties.
  const half = full / 2;
  party(page, kLeft, 612, half, 'SHIP FROM (SHIPPER)', 'Shp');
  party(page, kLeft + half, 612, half, 'SHIP TO (CONSIGNEE)', 'Con');
  party(page, kLeft, 532, half, 'THIRD PARTY FREIGHT CHARGES - BILL TO', 'Bill');
  box(page, kLeft + half, 532, half, 74, 'FREIGHT CHARGE TERMS');
  const terms = ['Prepaid', 'Collect', '3rd Party'];
  terms.forEach((t, i) => {
    const x = kLeft + half + 10 + i * 80;
    page.rect(x, 574, 8, 8);
    page.text(x + 12, 575, t, 8);
  });
  page.text(kLeft + half + 10, 556, 'Charges are prepaid unless marked otherwise.', 7);
  page.text(kLeft + half + 10, 544, 'C.O.D. amount: $ ____________   Fee: [ ] Prepaid  [ ] Collect', 7);

  // Special instructions.
  box(page, kLeft, 466, full, 60, 'SPECIAL INSTRUCTIONS');
  page.field('SpecialInstructions', kLeft + 4, 469, full - 8, 46, { multiline: true });

  // Commodity lines.
  const cols = [
    ['Handling Units', 60, 'Units', 1],
    ['HM', 28, 'HazMat', 1],
    ['Description of Articles, Special Marks and Exceptions', 282, 'Description', 0],
    ['NMFC No.', 60, 'NMFC', 1],
    ['Class', 44, 'Class', 1],
    ['Weight (lb)', full - 60 - 28 - 282 - 60 - 44, 'Weight', 2],
  ];
  const headY = 440;
  const rowH = 22;
  let x = kLeft;
  for (const [caption, w] of cols) {
    page.rect(x, headY, w, 20, { fill: kShade });
    page.text(x + w / 2, headY + 7, caption, 6.5, { bold: true, align: 'center' });
    x += w;
  }
  for (let line = 1; line <= kLines; ++line) {
    const y = headY - line * rowH;
    x = kLeft;
    for (const [, w, name, align] of cols) {
      page.rect(x, y, w, rowH);
      const fieldName = name === 'Description' ? `Description${line}-1` : `${name}${line}`;
      page.field(fieldName, x + 2, y + 3, w - 4, rowH - 6, { align });
      x += w;
    }
  }
  const totalY = headY - (kLines + 1) * rowH;
  page.rect(kLeft, totalY, full, rowH, { fill: kShade });
  page.text(kLeft + 60 + 28 + 6, totalY + 8, 'TOTAL', 8, { bold: true });
  // The bill's total pieces under the units, its total weight under the weights.
  const weightX = kLeft + cols.slice(0, 5).reduce((sum, [, w]) => sum + w, 0);
  page.field('TotalUnits', kLeft + 2, totalY + 3, cols[0][1] - 4, rowH - 6, { align: 1 });
  page.field('TotalWeight', weightX + 2, totalY + 3, cols[5][1] - 4, rowH - 6, { align: 2 });
  page.text(kLeft + 60 + 28 + 60, totalY + 8, 'Mark "X" in the HM column for hazardous materials.', 6.5);

  // Value, hazardous materials, receipt.
  let y = totalY - 14;
  y = page.paragraph(kLeft, y, full,
    'Where the rate depends on value, the shipper must state in writing the agreed or declared value of the ' +
    'property. The agreed or declared value of the property is stated by the shipper to be not more than ' +
    '$ ____________ per ____________.', 7);
  y = page.paragraph(kLeft, y - 2, full,
    'Hazardous materials: the shipper certifies that the materials marked above are properly classified, described, ' +
    'packaged, marked and labeled, and are in proper condition for transportation. Emergency response telephone ' +
    'number: ____________________', 7);
  y = page.paragraph(kLeft, y - 2, full,
    'RECEIVED, subject to the rules and tariffs in effect on the date of this bill of lading, the property described ' +
    'above, in apparent good order except as noted (contents and condition of contents of packages unknown), to be ' +
    'carried to its destination and delivered to the consignee, on the terms printed on the back of this bill, which ' +
    'the shipper accepts for itself and its assigns.', 7);

  // Signatures.
  const sigH = 78;
  const sigY = y - 10 - sigH;
  box(page, kLeft, sigY, half, sigH, 'SHIPPER');
  box(page, kLeft + half, sigY, half, sigH, 'CARRIER: HALVORN FREIGHT');
  for (const base of [kLeft, kLeft + half]) {
    page.line(base + 8, sigY + 34, base + half - 100, sigY + 34);
    page.text(base + 8, sigY + 25, 'Signature', 6.5);
    page.line(base + half - 90, sigY + 34, base + half - 8, sigY + 34);
    page.text(base + half - 90, sigY + 25, 'Date', 6.5);
  }
  page.text(kLeft + 8, sigY + 10, 'Trailer loaded: [ ] by shipper  [ ] by driver', 6.5);
  page.text(kLeft + half + 8, sigY + 10, 'Freight counted: [ ] by shipper  [ ] by driver  [ ] pieces', 6.5);
  page.text(kLeft + half + 8, sigY + 52, 'Pickup received in apparent good order, except as noted.', 6.5);
  page.text(kLeft + 8, sigY + 52, 'This is to certify that the articles above are properly described.', 6.5);

  page.text(kWidth / 2, 72, 'The terms and conditions of this contract are printed on the back page.', 7,
    { align: 'center' });
  return page;
}

function back() {
  const page = new Page(kWidth, kHeight);
  page.text(kWidth / 2, 750, 'TERMS AND CONDITIONS OF THE STRAIGHT BILL OF LADING', 12, { bold: true, align: 'center' });
  page.text(kWidth / 2, 736, 'Halvorn Freight - these terms form part of every bill of lading issued by the carrier', 7.5,
    { align: 'center' });
  const gap = 18;
  const colW = (kRight - kLeft - gap) / 2;
  const size = 7.5;
  const leading = 9.2;
  const headingGap = 10;
  const sectionGap = 6;
  const heightOf = ([, text]) => headingGap + wrap(text, colW, size).length * leading + sectionGap;
  const total = kTerms.reduce((sum, term) => sum + heightOf(term), 0);
  const top = 716;
  let col = 0;
  let used = 0;
  let y = top;
  for (const term of kTerms) {
    // Move to the right column once the left holds about half the text.
    if (col === 0 && used + heightOf(term) / 2 > total / 2) {
      col = 1;
      y = top;
    }
    used += heightOf(term);
    const x = kLeft + col * (colW + gap);
    page.text(x, y, term[0], 8, { bold: true });
    y = page.paragraph(x, y - headingGap, colW, term[1], size, { leading }) - sectionGap;
  }
  if (y < 40) throw new Error('terms do not fit on the page');
  page.line(kLeft, 44, kRight, 44);
  page.text(kWidth / 2, 34, 'Back page of the straight bill of lading - not negotiable', 6.5, { align: 'center' });
  return page;
}

const dir = path.resolve(__dirname, '..', '..', 'data', 'BL');
fs.mkdirSync(dir, { recursive: true });
fs.writeFileSync(path.join(dir, 'BLFront.PDF'),
  writePdf(front(), { title: 'Straight Bill of Lading', creator: 'Tollwise' }));
fs.writeFileSync(path.join(dir, 'BLBack.pdf'),
  writePdf(back(), { title: 'Bill of Lading Terms and Conditions', creator: 'Tollwise' }));
console.log(`make_bl_forms: ${dir}/BLFront.PDF and BLBack.pdf written`);
