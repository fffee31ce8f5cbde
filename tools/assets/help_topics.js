// The help topics, one page each under help/ named "<item>.htm". The help
// window lists them in title order and opens on the first, so the first
// title in that order is the tour. Items 11, 28 and 44 are the topic
// numbers that the quote window's controls name.
//
// Each topic: title, item, sections [heading or '', paragraphs or lists].
// A paragraph that is an array is written as a bulleted list.
'use strict';

module.exports = [
  {
    title: 'A quick tour of Tollwise', item: 10,
    sections: [
      ['', [
        'Tollwise prices less-than-truckload (LTL) shipments under Halvorn Freight\'s tariff HLVN 599, with your own discounts, and keeps your bills of lading.',
        'The main window is where you enter a shipment: the origin and destination, up to five commodity lines of weight and class, and the accessorial services you need. Click "Rate this shipment" (or press Alt-R) and the quote window shows the charges.',
      ]],
      ['The tool column', [
        ['Customize: accessorial charges, the Canadian exchange rate, your discounts and F.A.K. profiles, the fuel surcharge, your shipping locations, and the transfer of data from an earlier edition.',
          'Rules Tariff: a quick reference of the accessorial charges and the full text of each tariff item.',
          'Help: these pages, the help desk\'s telephone and e-mail, the service-center finder and the About window.',
          'Rate Sheets: printed rate sheets for Canadian domestic lanes.',
          'Bill of Lading System: enter, rate and print bills of lading.',
          'Exit: ends Tollwise after asking you to confirm.'],
        'Point at "Customize", "Rules Tariff" or "Help" to unfold its group of commands.',
      ]],
    ],
  },
  {
    title: 'Entering the origin and destination', item: 11,
    sections: [
      ['', [
        'Type the origin in the Origin box and the destination in the Destination box. Each box accepts:',
        ['a five-digit U.S. ZIP code, for example 60607;',
          'a Canadian postal code, with or without the blank, for example M5V 2T6;',
          'a city name, for example Springfield, or a city, a comma and the state or province, for example Springfield, IL.'],
        'When you leave the box Tollwise looks the point up and shows its city and state beside the box. A city name that matches several places opens the city pick list: see "Choosing a city from the pick list".',
        'If the point is not served, or the code is not on file, a message tells you so and the box keeps your text so that you can correct it.',
      ]],
      ['Saving a default origin', [
        'Double-click the word "Origin" to save what the origin box holds as your default origin. Tollwise puts it back into the box each time the main window opens.',
      ]],
    ],
  },
  {
    title: 'Choosing a city from the pick list', item: 12,
    sections: [
      ['', [
        'When a city name matches more than one place, the pick list opens beside the entry boxes with every matching city and its state or province. Click the one you mean; its city and state then appear beside the box.',
        'While the pick list waits for your choice the other commands of the main window do nothing. To search again, change the text in the box.',
        'Hawaii destinations are entered as the city, a blank and the island, for example Kahului Maui; a Hawaii ZIP code typed as a number is refused.',
      ]],
    ],
  },
  {
    title: 'Commodity lines: weight and class', item: 13,
    sections: [
      ['', [
        'A shipment has up to five commodity lines. For each line type its weight in whole pounds and pick its freight class from the list beside it. Fill the lines from the top: a line after an empty line is not allowed.',
        'The total weight must be less than 100,000 pounds. Heavier shipments are quoted by your service center.',
        'The classes you pick are remembered when Tollwise closes and offered again next time.',
      ]],
      ['Freight class', [
        'The class of an article is given by the National Motor Freight Classification. Low classes (50 to 70) are dense, durable freight; high classes (200 to 500) are light or bulky freight and cost more per hundred pounds.',
        'If your discount agreement includes an F.A.K. profile, a line may be rated at another class than the one you picked: see "F.A.K. profiles". The quote always shows the class you entered.',
      ]],
    ],
  },
  {
    title: 'Canadian domestic shipments and density', item: 14,
    sections: [
      ['', [
        'When both the origin and the destination are in Canada, the class of each line comes from its density. The class lists are replaced by density boxes marked "(pcf)": type the density of each line in pounds per cubic foot.',
        'When both points are in Ontario or Quebec, every line is rated at class 100 whatever its density.',
        'Density is the weight divided by the volume: a pallet of 600 pounds measuring 48 x 40 x 50 inches is 600 / (48 x 40 x 50 / 1728) = 10.8 pounds per cubic foot, which rates at class 100.',
      ]],
    ],
  },
  {
    title: 'Rating a shipment', item: 15,
    sections: [
      ['', [
        'When the points and the commodity lines are entered, click "Rate this shipment" or press Alt-R.',
        'Tollwise checks the entry first: both points must be verified, the weights must be whole numbers, and a shipment to Hawaii or Puerto Rico needs its volume in cubic feet. A lane that the carrier does not serve gives the message "No Service".',
        'The rating finds the lane\'s rates, applies your F.A.K. profile and your discounts, and tries the weight break of the total weight and the breaks above it: when charging a higher weight (the "Rated as" row) costs less, that is what you pay. The quote window then opens.',
      ]],
    ],
  },
  {
    title: 'The quote window', item: 20,
    sections: [
      ['', [
        'The quote window shows the origin and destination, the rates-effective date and, for each commodity line, its class, weight, rate per hundred pounds and charge.',
        'Below the lines come the minimum charge or the "Rated as" row when they apply, your discount and the net charges, then the accessorial charges, the fuel surcharge and the total. Shipments to Alaska, Hawaii and Puerto Rico add the beyond charges with their own total; shipments within Canada add the Canadian sales taxes.',
        'The service standard on the left gives the transit time in business days between the two service centers.',
      ]],
      ['Commands', [
        ['Accessorials: add a service to this quote only.',
          'Canadian $: show the net charges in Canadian dollars at the stored exchange rate.',
          'Discounts: change your discount profiles.',
          'Rate Table: the rates of every class at every weight break for this lane.',
          'Print Bill: print the quote.',
          'Done: back to the main window.'],
      ]],
    ],
  },
  {
    title: 'Guaranteed service', item: 21,
    sections: [
      ['', [
        'Halvorn Guaranteed Service guarantees delivery within the standard transit time. Pick "Halvorn GUARANTEED!" in the accessorial list to have it charged; its charge is a percentage of the net charges (tariff item 200).',
        'When the shipment qualifies and you have not picked it, the quote offers it below the total as "Guaranteed Rate Quote" with the price including the guarantee.',
        'The service is only available between direct points, and not with liftgate service or hazardous materials, nor to Alaska, Hawaii or Puerto Rico. Tollwise refuses the pick with "Service not Available" when a point is not a direct point.',
      ]],
    ],
  },
  {
    title: 'Printing a quote', item: 22,
    sections: [
      ['', [
        'In the quote window, click "Print Bill". Choose the printer in the printer dialog; the printout shows the lane, the rates-effective date and every line of the quote.',
        'Cancelling the printer dialog prints nothing.',
      ]],
    ],
  },
  {
    title: 'The rate table', item: 23,
    sections: [
      ['', [
        'In the quote window, "Rate Table" shows the rates of the lane for every freight class: the minimum charge and the rate per hundred pounds at each weight break from under 500 to 25,000 pounds.',
        'Click "Gross Rates" for the tariff rates before discount, or "Net Rates" for the rates after the discounts of the quote. On Canadian domestic lanes the rows are density bands instead of classes.',
        'The rate table is not available for Alaska, Hawaii and Puerto Rico destinations.',
      ]],
    ],
  },
  {
    title: 'Accessorial charges', item: 28,
    sections: [
      ['', [
        'Accessorial services are the services beyond carrying the freight from dock to dock: liftgate, inside pickup and delivery, residential delivery, C.O.D., hazardous materials, guaranteed service and others.',
        'On the main window, click "Accessorial charges" (under Customize) to unfold the list and tick the services you need. These picks stay until you untick them and are charged on every quote.',
        'In the quote window, "Accessorials" adds a service to the quote on the screen only: the shipment is rated again at once, and the pick is cleared when you close the quote window.',
      ]],
      ['Rules', [
        ['Guaranteed service cannot be combined with liftgate service or hazardous materials.',
          'For C.O.D. Tollwise asks the amount to be collected, in whole dollars.',
          'Inside and residential delivery in Hawaii, and liftgate service in Puerto Rico, are charged among the beyond charges of the offshore tariff.'],
        'The charge of each service is in the Rules Tariff quick reference; click a charge there for the full tariff item.',
      ]],
    ],
  },
  {
    title: 'Fuel surcharge', item: 30,
    sections: [
      ['', [
        'The fuel surcharge is a percentage of the net charges that changes with the price of diesel fuel. Tollwise adds it to every quote as the fuel line.',
        'Under Customize, click "Fuel Surcharge..." to see and change the percentages: the "Halvorn Fuel Surcharge %" applies to every shipment; the four small boxes (AK AIR, AK, AK SOUTH and HI) are the fuel surcharges of the Alaska and Hawaii beyond charges. Click "Done" to store them; closing the window any other way stores nothing.',
        'Click "Get the current Fuel Surcharge from our Website" to see the current percentage on the carrier\'s fuel surcharge page.',
      ]],
    ],
  },
  {
    title: 'Canadian exchange rate', item: 31,
    sections: [
      ['', [
        'Tollwise keeps the value of one U.S. dollar in Canadian dollars. The quote window\'s "Canadian $" command uses it to show the net charges in Canadian funds.',
        'Under Customize, click "Canadian Exchange..." and type the rate with four decimals, for example 1.3525, then click "Done". The link "Click here to get the exchange rate from our Website" shows the carrier\'s current rate.',
      ]],
      ['Canadian sales taxes', [
        'Quotes for shipments within Canada show the federal goods and services tax (GST) on the total charges, the harmonized sales tax (HST) in its place for the Atlantic provinces that charge it, and the Quebec sales tax (QST) on shipments within Quebec.',
      ]],
    ],
  },
  {
    title: 'Discounts: the default profile', item: 40,
    sections: [
      ['', [
        'Your discounts come from your pricing agreement with Halvorn Freight. Until you set up shipping locations, one default profile applies to every shipment.',
        'Under Customize, click "Discounts/F.A.K.s...". The window "Discount profile for non-defined shipping locations" has one discount for each direction: U.S. domestic, U.S. to Canada, Canada to U.S. and Canadian domestic, and the floor (absolute minimum charge) of U.S. domestic shipments.',
        'Type a discount with one decimal, for example 62.5. Double-click a discount to give each weight break its own discount: see "Weight-break discounts".',
      ]],
    ],
  },
  {
    title: 'Weight-break discounts (tiers)', item: 45,
    sections: [
      ['', [
        'A discount profile can give each weight break its own discount: the minimum charge, under 500 pounds, and the breaks from 500 to 30,000 pounds. Double-click a discount box to open the weight-break editor, type the eleven discounts and click "Done".',
        'When the eleven discounts differ, the profile window shows "tier" in place of a single discount.',
      ]],
    ],
  },
  {
    title: 'Shipping locations', item: 42,
    sections: [
      ['', [
        'A shipping location is a place you ship from or to regularly, named by the first three characters of its ZIP or postal code (for example 606 or M5V). Each location has its own discount and F.A.K. profiles, inbound and outbound.',
        'Under Customize, click "Shipping Locations...". Click "Add", type the three characters and click "OK": the location is created with your default discounts for every state and province. "Delete" removes the chosen location with all its profiles.',
        'A shipment to or from a shipping location is priced with that location\'s profile; any other shipment with the default profile.',
      ]],
    ],
  },
  {
    title: 'Discounts by shipping location', item: 41,
    sections: [
      ['', [
        'When you have shipping locations, "Discounts/F.A.K.s..." opens the location discount window. Choose the location; its states and provinces are grouped into up to 13 regions, each shown in its colour on the map.',
        'For the chosen region, type the inbound discount (shipments to the location) and the outbound discount (shipments from it), and the inbound and outbound floors.',
        'To move a state into the region, click it on the map. To create a new region, use the new region command, then click its states. Choose "ALL" in the location list to edit the default profile.',
      ]],
    ],
  },
  {
    title: 'F.A.K. profiles', item: 43,
    sections: [
      ['', [
        'An F.A.K. (freight all kinds) profile lets freight of one class be rated as another class, as your pricing agreement allows: for example every class from 100 to 150 rated as class 85.',
        'From a discount window, click the F.A.K. command. The window shows the 18 actual classes with, below each, the class it is rated as. Select one or more actual classes, click the class they should be rated as, and apply. The reset command sets the profile back to the actual classes.',
        'The quote shows the classes as you entered them; the rates are those of the F.A.K. classes.',
      ]],
    ],
  },
  {
    title: 'Changing the discount on a quote', item: 44,
    sections: [
      ['', [
        'The discount of the quote is shown in red on the discount line of the quote window. Click it to try another discount: type the new percentage, for example 65.0, and click "Done". The new percentage replaces the discount of every weight break and the quote is computed again.',
        'The change applies to the quote on the screen only; your discount profiles are not changed.',
      ]],
    ],
  },
  {
    title: 'Bills of lading', item: 50,
    sections: [
      ['', [
        'Click "Bill of Lading System" to keep your bills of lading. The window lists your bills by number and shows one at a time.',
        'Click "New B/L", fill in the bill number, the date, the PRO number, your purchase order number, the shipper, the consignee and, when a third party pays, the bill-to party, then the commodity lines and any special instructions. Click "Save" to store it, or "Abandon" to drop it.',
        '"Edit" changes the bill shown, "Delete" removes it, and "Rate" rates it and opens the quote window.',
        'Parties and commodities are chosen from lists that you keep with "B/L Parties" and "Commodities".',
      ]],
    ],
  },
  {
    title: 'Bill of lading parties and commodities', item: 51,
    sections: [
      ['Parties', [
        '"B/L Parties" keeps the shippers, consignees and bill-to parties that your bills name: name, address, city, state or province, and ZIP or postal code. The ZIP or postal code is checked against the tariff\'s cities.',
      ]],
      ['Commodities', [
        '"Commodities" keeps what you ship: the description, the unit weight, the NMFC item number, the freight class, and whether it is a hazardous material. A bill line takes its class and its hazardous mark from the commodity.',
      ]],
    ],
  },
  {
    title: 'Printing a bill of lading', item: 53,
    sections: [
      ['', [
        'Click "Print" in the bill of lading window. Tollwise fills the bill of lading form with the bill shown and opens it in your PDF viewer, from which you print it.',
        '"Config" sets how bills print: the number of copies, whether the terms and conditions page is printed too, and whether a rated quote is printed with each copy, optionally at a special discount.',
      ]],
    ],
  },
  {
    title: 'Rate sheets (Canadian domestic)', item: 60,
    sections: [
      ['', [
        'Click "Rate Sheets" to print your net rates from one Canadian city to many others. Choose the origin city in "From" and one or more destinations in "To these cities" (hold Ctrl or Shift to choose several), and enter the density that sets the class.',
        'Each page lists up to 32 destinations with the minimum charge and the rate per hundred pounds at each weight break, in Canadian dollars. Right-click a destination to see every city that its rates stand for.',
      ]],
    ],
  },
  {
    title: 'Alaska, Hawaii and Puerto Rico', item: 70,
    sections: [
      ['', [
        'Shipments to Alaska, Hawaii and Puerto Rico are rated over land to a mainland gateway; the part beyond the gateway (ocean or surface, port charges and delivery) is added as the beyond charges with their own total.',
      ]],
      ['Hawaii', [
        'Enter the destination as the city, a blank and the island. Then enter the volume in cubic feet (the "Density Calculator" helps) and tick the delivery options: "Will Call", "Dock Drop", "Barge Service", or "Offshore Charges Only" to quote the beyond charges alone.',
      ]],
      ['Puerto Rico', [
        'Tollwise asks for the U.S. exit port, Elizabeth, NJ or Jacksonville, FL, and needs the volume in cubic feet.',
      ]],
      ['Alaska', [
        'Tollwise asks whether the shipment goes to a military base. Some remote places need special service: the message asks you to contact your service center.',
      ]],
    ],
  },
  {
    title: 'Density calculator', item: 71,
    sections: [
      ['', [
        'For ocean shipments to Hawaii and Puerto Rico, click "Density Calculator" beside the volume box. Type the height, width and depth of the shipment in inches and click "Done": the calculator works out the volume in cubic feet and puts it in the volume box.',
      ]],
    ],
  },
  {
    title: 'Rules tariff quick reference', item: 80,
    sections: [
      ['', [
        'Under Rules Tariff, "Quick reference..." lists the accessorial and terminal services of tariff HLVN 199-R with their charges, on four pages (A-D, E-L, M-R, S-Z). Use the arrows to move between pages.',
        'Click any charge to read the full tariff item. "Detail..." opens the tariff items directly: choose a subject from the list.',
      ]],
    ],
  },
  {
    title: 'Finding your service center', item: 81,
    sections: [
      ['', [
        'Under Help, click "Your local Service Center...", type a ZIP or postal code and click "Find Svc Ctr". Tollwise shows the name, address and telephone numbers of the service center that serves it.',
        '"Contact us..." shows the telephone number and e-mail address of the Tollwise help desk.',
      ]],
    ],
  },
  {
    title: 'Transferring data from an earlier edition', item: 82,
    sections: [
      ['', [
        'Under Customize, "Transfer Disc/BOL..." copies your discount and F.A.K. profiles with your shipping locations, and your bills of lading with their parties and commodities, from the database of an earlier edition.',
        'Choose the edition to import from and the items to transfer, then click "Upgrade". The transferred tables replace what this edition holds. Tollwise ends when you click "Done"; start it again to use the transferred data.',
      ]],
    ],
  },
];
