// A minimal PDF writer for one-page forms: objects, a page with a content
// stream in the standard Helvetica fonts, text-field widgets, and the
// cross-reference table. Enough for the bill-of-lading templates.
'use strict';

// Helvetica advance widths (1/1000 em) of the printable ASCII characters,
// so that text can be wrapped and right-aligned.
const kHelvetica = [
  278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
  556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
  611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
  667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500,
  222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,
];
const kHelveticaBoldWider = 1.08;  // bold runs about this much wider

function textWidth(text, size, bold) {
  let units = 0;
  for (const ch of text) {
    const code = ch.charCodeAt(0);
    units += code >= 32 && code <= 126 ? kHelvetica[code - 32] : 556;
  }
  return (units / 1000) * size * (bold ? kHelveticaBoldWider : 1);
}

function wrap(text, width, size, bold = false) {
  const lines = [];
  let line = '';
  for (const word of text.split(/\s+/)) {
    const candidate = line ? line + ' ' + word : word;
    if (line && textWidth(candidate, size, bold) > width) {
      lines.push(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (line) lines.push(line);
  return lines;
}

function pdfString(text) {
  return '(' + text.replace(/\\/g, '\\\\').replace(/\(/g, '\\(').replace(/\)/g, '\\)') + ')';
}

function num(value) {
  return Number.isInteger(value) ? String(value) : value.toFixed(2).replace(/0+$/, '').replace(/\.$/, '');
}

class Page {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.ops = [];
    this.fields = [];
  }

  text(x, y, text, size = 8, { bold = false, align = 'left' } = {}) {
    const w = textWidth(text, size, bold);
    const left = align === 'right' ? x - w : align === 'center' ? x - w / 2 : x;
    this.ops.push(`BT /${bold ? 'F2' : 'F1'} ${num(size)} Tf ${num(left)} ${num(y)} Td ${pdfString(text)} Tj ET`);
  }

  // Wraps text into lines no wider than width; returns the y below the last line.
  paragraph(x, y, width, text, size, { bold = false, leading = size * 1.22 } = {}) {
    for (const line of wrap(text, width, size, bold)) {
      this.text(x, y, line, size, { bold });
      y -= leading;
    }
    return y;
  }

  rect(x, y, w, h, { fill = null, stroke = true, width = 0.6 } = {}) {
    const paint = fill && stroke ? 'B' : fill ? 'f' : 'S';
    const colour = fill ? `${fill.map(num).join(' ')} rg ` : '';
    this.ops.push(`q ${num(width)} w ${colour}${num(x)} ${num(y)} ${num(w)} ${num(h)} re ${paint} Q`);
  }

  line(x1, y1, x2, y2, width = 0.6) {
    this.ops.push(`q ${num(width)} w ${num(x1)} ${num(y1)} m ${num(x2)} ${num(y2)} l S Q`);
  }

  // A text field: name, rectangle, font size, alignment (0 left, 1 centre,
  // 2 right), multiline.
  field(name, x, y, w, h, { size = 9, align = 0, multiline = false } = {}) {
    this.fields.push({ name, rect: [x, y, x + w, y + h], size, align, multiline });
  }
}

// Writes the document: catalog, pages, fonts, the page's content, and when
// the page has fields, the form with its widgets.
function writePdf(page, info) {
  const objects = [];  // index + 1 is the object number
  const add = (body) => {
    objects.push(body);
    return objects.length;
  };
  const catalog = add(null);
  const pages = add(null);
  const pageObj = add(null);
  const helv = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>');
  const helvBold = add('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>');
  const content = page.ops.join('\n') + '\n';
  const contentObj = add(`<< /Length ${Buffer.byteLength(content, 'latin1')} >>\nstream\n${content}endstream`);
  const widgets = page.fields.map((f) => add(
    `<< /Type /Annot /Subtype /Widget /FT /Tx /T ${pdfString(f.name)} /Rect [${f.rect.map(num).join(' ')}] ` +
    `/F 4 /P ${pageObj} 0 R /DA (/Helv ${f.size} Tf 0 g) /Q ${f.align}` +
    `${f.multiline ? ' /Ff 4096' : ''} /V () /MK << /BG [0.92 0.94 1] >> >>`));
  const infoObj = add(`<< /Title ${pdfString(info.title)} /Creator ${pdfString(info.creator)} >>`);

  const annots = widgets.length ? ` /Annots [${widgets.map((w) => `${w} 0 R`).join(' ')}]` : '';
  objects[pageObj - 1] =
    `<< /Type /Page /Parent ${pages} 0 R /MediaBox [0 0 ${page.width} ${page.height}] ` +
    `/Resources << /Font << /F1 ${helv} 0 R /F2 ${helvBold} 0 R >> >> /Contents ${contentObj} 0 R${annots} >>`;
  objects[pages - 1] = `<< /Type /Pages /Kids [${pageObj} 0 R] /Count 1 >>`;
  const form = widgets.length
    ? ` /AcroForm << /Fields [${widgets.map((w) => `${w} 0 R`).join(' ')}] /NeedAppearances true ` +
      `/DR << /Font << /Helv ${helv} 0 R >> >> /DA (/Helv 0 Tf 0 g) >>`
    : '';
  objects[catalog - 1] = `<< /Type /Catalog /Pages ${pages} 0 R${form} >>`;

  let out = '%PDF-1.4\n%\xe2\xe3\xcf\xd3\n';
  const offsets = [];
  objects.forEach((body, i) => {
    offsets.push(Buffer.byteLength(out, 'latin1'));
    out += `${i + 1} 0 obj\n${body}\nendobj\n`;
  });
  const xref = Buffer.byteLength(out, 'latin1');
  out += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) out += `${String(offset).padStart(10, '0')} 00000 n \n`;
  out += `trailer\n<< /Size ${objects.length + 1} /Root ${catalog} 0 R /Info ${infoObj} 0 R >>\n`;
  out += `startxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}

module.exports = { Page, writePdf, textWidth, wrap };
