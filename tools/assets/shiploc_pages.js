// The three explanation pages of the shipping-location window.
'use strict';

module.exports = {
  'shiploc.htm': {
    title: 'Why use shipping locations?',
    paragraphs: [
      'Your pricing agreement with Halvorn Freight may give different discounts to different places you ship from or to. A shipping location holds those discounts for one place.',
      'Each shipping location is named by the first three characters of its ZIP or postal code. It groups the states and provinces into regions, and for each region keeps an inbound and an outbound discount, a floor and an F.A.K. profile.',
      'A shipment to or from one of your shipping locations is priced with that location\'s profile. Every other shipment is priced with the default profile, "ALL".',
      'Click "Add" to create a location, or choose one and click "Delete" to remove it with all its profiles.',
    ],
  },
  'newloc.htm': {
    title: 'What is the shipping location?',
    paragraphs: [
      'Type the first three characters of the location\'s ZIP or postal code: three digits for a U.S. location (for example 606 for Chicago, IL), or the letter, digit and letter that begin a Canadian postal code (for example M5V for Toronto, ON).',
      'Click "OK" to create the location. It starts with your default discounts and floor for every state and province, in the regions of its own country; change them afterwards in "Discounts/F.A.K.s...".',
      'Click "Cancel" to go back without adding a location.',
    ],
  },
  'adding.htm': {
    title: 'Adding shipping location...',
    paragraphs: [
      'Tollwise is creating the discount and F.A.K. rows of the new location for every state and province. This takes a moment.',
      'The list shows the new location when it is done.',
    ],
  },
};
