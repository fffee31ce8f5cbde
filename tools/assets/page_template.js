// HTML of the local pages. They are shown by a simple rich-text viewer, so
// they keep to plain HTML 4 and a few CSS properties.
'use strict';

const kStyle = [
  'body { font-family: Verdana, Arial, sans-serif; font-size: 10pt; color: #1a1a1a; background-color: #ffffff; }',
  'h1 { font-size: 14pt; color: #324684; margin-bottom: 4px; }',
  'h2 { font-size: 11pt; color: #324684; margin-top: 14px; margin-bottom: 2px; }',
  'p { margin-top: 4px; margin-bottom: 6px; }',
  '.ref { color: #5a5a5a; font-size: 9pt; }',
  'table.charges { border-collapse: collapse; margin-top: 8px; }',
  'table.charges th { background-color: #324684; color: #ffffff; text-align: left; padding: 3px 8px; }',
  'table.charges td { border: 1px solid #989daf; padding: 3px 8px; }',
  '.foot { color: #5a5a5a; font-size: 8pt; margin-top: 16px; }',
].join('\n');

// Written once per folder beside the pages (the viewer applies a linked
// stylesheet only when its type is given).
const kStyleSheet = 'pages.css';

function escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function document(title, bodyHtml) {
  return [
    '<!DOCTYPE html>',
    '<html>',
    '<head>',
    '<meta charset="utf-8">',
    `<title>${escape(title)}</title>`,
    `<link rel="stylesheet" type="text/css" href="${kStyleSheet}">`,
    '</head>',
    '<body>',
    bodyHtml,
    '</body>',
    '</html>',
    '',
  ].join('\n');
}

function paragraphs(list) {
  return list
    .map((p) => (Array.isArray(p)
      ? '<ul>\n' + p.map((li) => `<li>${escape(li)}</li>`).join('\n') + '\n</ul>'
      : `<p>${escape(p)}</p>`))
    .join('\n');
}

function helpPage(topic) {
  const parts = [`<h1>${escape(topic.title)}</h1>`];
  for (const [heading, content] of topic.sections) {
    if (heading) parts.push(`<h2>${escape(heading)}</h2>`);
    parts.push(paragraphs(content));
  }
  parts.push('<p class="foot"><a href="index.html">Contents</a> &middot; Halvorn Freight Help</p>');
  return document(topic.title, parts.join('\n'));
}

function helpContents(topics) {
  const links = topics.map((t) => `<li><a href="${t.item}.htm">${escape(t.title)}</a></li>`).join('\n');
  const body = [
    '<h1>Halvorn Freight Help</h1>',
    '<p>How to use Tollwise to price your shipments, keep your discounts and print your bills of lading. Choose a topic:</p>',
    `<ul>\n${links}\n</ul>`,
    '<p class="foot">The help desk\'s telephone number and e-mail address are under Help, "Contact us...".</p>',
  ].join('\n');
  return document('Halvorn Freight Help', body);
}

function tariffPage(item) {
  const ref = `Item ${item.item}` + (item.codes ? ` &middot; Service codes: ${escape(item.codes)}` : '');
  const parts = [
    `<h1>${escape(item.title)}</h1>`,
    `<p class="ref">Halvorn Freight Tariff HLVN 199-R &middot; ${ref}</p>`,
    paragraphs(item.body),
  ];
  if (item.charges) {
    const rows = item.charges.map(([what, charge]) => `<tr><td>${escape(what)}</td><td>${escape(charge)}</td></tr>`);
    parts.push('<table class="charges">', '<tr><th>Applies to</th><th>Charge</th></tr>', ...rows, '</table>');
  }
  parts.push('<p class="foot">Charges are in U.S. dollars and apply in addition to the linehaul charges unless stated otherwise. A pricing agreement may name other charges.</p>');
  return document(`Item ${item.item}: ${item.title}`, parts.join('\n'));
}

function plainPage(title, list) {
  return document(title, `<h1>${escape(title)}</h1>\n${paragraphs(list)}`);
}

module.exports = { helpPage, helpContents, tariffPage, plainPage, kStyle, kStyleSheet };
