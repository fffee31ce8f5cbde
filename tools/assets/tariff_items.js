// The items of the carrier's rules tariff HLVN 199-R, one page each under
// Drelin199/. The rows are listed in title order: the tariff item window
// lists them that way (table `tariff`, index on Title), and the quick
// reference pages open an item by its place in that list, so the order of
// this array is part of the data. make_pages.js checks that it is sorted.
//
// Each item: title, item number, service codes, paragraphs (body), and an
// optional table of charges [label, charge].
'use strict';

module.exports = [
  {
    title: 'Absolute Minimum Charge', item: 100,
    body: [
      'Every shipment moving under this tariff is subject to an absolute minimum charge. The minimum charge of the lane is shown on every quote as the "M/C" row and in the rate table.',
      'Where the customer\'s pricing agreement names a floor, the net linehaul charge after discount is never less than that floor. Accessorial charges are added after the floor is applied.',
    ],
  },
  {
    title: 'Advancing Charges', item: 203, codes: 'ACX',
    body: [
      'When the carrier pays charges of a prior or connecting carrier, a warehouse or a forwarder on behalf of the shipper or consignee, those charges are advanced and collected from the party paying the freight charges.',
      'Charges are advanced only on written request on the bill of lading, and only when the amount is known at the time of pickup.',
    ],
    charges: [['Advanced amount', '3% of the amount advanced'], ['Minimum', '$55.00 per shipment']],
  },
  {
    title: 'Application of Tariff', item: 101,
    body: [
      'This tariff names the rules, accessorial charges and terminal services that apply in connection with the linehaul rates of tariff HLVN 599. Where a customer pricing agreement names a different charge for a service, the agreement applies.',
      'Charges are in U.S. dollars unless stated otherwise. Charges stated per CWT apply per 100 pounds of the actual weight of the shipment, or of the weight on which the linehaul is charged when that is greater.',
    ],
  },
  {
    title: 'Articles of Extraordinary Value', item: 102,
    body: [
      'Documents, currency, precious metals and stones, works of art and other articles of extraordinary value are not accepted for transportation.',
      'If such articles are tendered without disclosure, the carrier\'s liability is limited to the released value named in Item 132.',
    ],
  },
  {
    title: 'Billing Terms and Payment', item: 111,
    body: [
      'Freight charges are due from the shipper on prepaid shipments and from the consignee on collect shipments. A third party named in the "Bill To" section of the bill of lading may be billed when that party has credit established with the carrier.',
      'Credit terms are 15 days from the date of the freight bill. See Item 207 for late payment.',
    ],
  },
  {
    title: 'Bills of Lading, Corrections to', item: 205, codes: 'CBL',
    body: [
      'A request to correct the name or address of a party, the terms of payment, the description or any other entry of an original bill of lading, received after the shipment has been picked up, is handled as a correction.',
      'Corrections are accepted in writing only and only within 30 days of the pickup date.',
    ],
    charges: [['Per correction', '$19.00']],
  },
  {
    title: 'Blind Shipments', item: 241,
    body: [
      'A blind shipment is one on which the shipper or consignee must not learn the identity of the other. The carrier substitutes bills of lading at the request of the party paying the charges.',
      'The charge applies in addition to all other applicable charges, including the corrections of Item 205.',
    ],
    charges: [['Per shipment', '$68.50']],
  },
  {
    title: 'C.O.D. and Order Notify Shipments', item: 206, codes: 'COD, CCD, ONX',
    body: [
      'Collect on delivery (C.O.D.): the carrier collects the amount named on the bill of lading from the consignee before delivering and remits it to the shipper. The C.O.D. amount and the name of the party to remit to must be shown on the bill of lading. The carrier accepts cashier\'s checks, certified checks and money orders, or the consignee\'s check when the shipper allows it in writing.',
      'Order notify shipments are delivered only on surrender of the original order bill of lading.',
      'When Tollwise rates a shipment with the C.O.D. service picked, it asks for the C.O.D. amount in whole dollars and charges 3% of it, with the minimum below.',
    ],
    charges: [
      ['C.O.D. fee', '3% of the C.O.D. amount; $55.00 minimum'],
      ['Cancel or change of C.O.D.', '$55.00 per shipment'],
      ['Order notify fee', '3% of the order notify amount; $253.00 minimum'],
    ],
  },
  {
    title: 'Claims for Loss or Damage', item: 112,
    body: [
      'Claims must be filed in writing within nine months of the delivery date, or of the date delivery should have been made. A claim names the shipment, states the amount claimed and is supported by the original bill of lading, the freight bill and an invoice or other proof of value.',
      'Visible loss or damage must be noted on the delivery receipt. Concealed damage must be reported within 5 business days of delivery, and the packaging kept for inspection.',
    ],
  },
  {
    title: 'Classification of Freight', item: 113,
    body: [
      'Articles are rated at the freight class that the National Motor Freight Classification names for them. The 18 classes run from 50 (dense, durable freight) to 500 (light, bulky or fragile freight).',
      'On Canadian domestic lanes the class of each line is found from its density in pounds per cubic foot, as entered on the main window.',
    ],
  },
  {
    title: 'Consolidation Handling Charge', item: 217, codes: 'HCC',
    body: [
      'Where a shipper tenders several shipments to be consolidated into one movement, or a consignee asks for several shipments to be held and delivered together, the handling of the freight at the terminal is charged as below.',
    ],
    charges: [['Per 100 pounds', '$2.25'], ['Minimum', '$30.00 per shipment']],
  },
  {
    title: 'Constant Surveillance Service', item: 114,
    body: [
      'Constant surveillance of a shipment while in the carrier\'s possession is provided only by prior arrangement and only on lanes where the carrier can offer it. Ask your service center for a quotation before tendering the shipment.',
    ],
  },
  {
    title: 'Construction Site and Utility Deliveries', item: 201, codes: 'CSD',
    body: [
      'Applies to pickups at or deliveries to construction sites, oil fields, pipelines, dams, utility sites and other locations that are not public places of business, and to places where the vehicle must wait to unload.',
    ],
    charges: [['Per shipment', '$98.00, or $5.50 per 100 pounds, whichever is greater']],
  },
  {
    title: 'Delivery Guarantee, Halvorn Guaranteed Service', item: 200, codes: 'GTD',
    body: [
      'Halvorn Guaranteed Service guarantees delivery by 5:00 p.m. on the day of the carrier\'s standard transit time between direct points. When the guarantee is not met the guaranteed-service charge is cancelled and the shipment is charged at the standard charges.',
      'The service is not available with liftgate service or hazardous materials, to or from points that are not direct points, or to Alaska, Hawaii and Puerto Rico. Tollwise offers the guaranteed rate below each quote when the shipment qualifies.',
    ],
    charges: [['Surcharge', '20% of the linehaul charges']],
  },
  {
    title: 'Delivery Receipts', item: 115,
    body: [
      'The consignee signs the delivery receipt and notes on it any shortage or visible damage. A signed receipt without exception is evidence that the freight was delivered complete and in good order.',
    ],
  },
  {
    title: 'Density Rated Shipments', item: 116,
    body: [
      'Where an article is classified by density, the shipper must show its density or its dimensions on the bill of lading. The carrier may measure the shipment and correct the class shown.',
      'Shipments to Hawaii and Puerto Rico move by ocean and are charged on their volume in cubic feet as well as their weight.',
    ],
  },
  {
    title: 'Description of Articles', item: 117,
    body: [
      'The bill of lading describes each article by the name the classification gives it, with its NMFC item number, its class, the number and kind of packages and its weight. Articles described in general terms are charged at the highest class that the description could apply to.',
    ],
  },
  {
    title: 'Detention with Power', item: 211, codes: 'ODD, DWD',
    body: [
      'Two hours of free time are allowed for loading or unloading a vehicle held at the shipper\'s or consignee\'s premises. Time beyond the free time is charged in 15-minute periods.',
    ],
    charges: [['Per 15 minutes, LTL', '$29.00'], ['Minimum', '$35.50']],
  },
  {
    title: 'Detention without Power', item: 212, codes: 'ODW, DDW',
    body: [
      'A trailer left at the shipper\'s or consignee\'s premises without a tractor is allowed one day free of charge; each further day or part of a day is charged as below.',
    ],
    charges: [['Per trailer per day', '$86.00']],
  },
  {
    title: 'Diversion to Another Carrier', item: 213, codes: 'DMA',
    body: [
      'Where the consignee asks that a shipment be delivered to another carrier for onward movement, or the carrier must load or unload the freight at that carrier\'s terminal, the labor and the delivery service are charged as below.',
    ],
    charges: [
      ['Loading or unloading the vehicle', '$49.00 per labor hour; $90.50 minimum'],
      ['Delivery service', '$11.00 per 100 pounds; $90.50 minimum'],
    ],
  },
  {
    title: 'Excessive Length', item: 238, codes: 'ELS',
    body: [
      'Articles 14 feet or more in length are charged the excessive length charge in addition to the linehaul charges. Articles of 18 feet or more are also subject to Item 234.',
    ],
    charges: [['Per shipment', '$29.00']],
  },
  {
    title: 'Excessive Value', item: 227, codes: 'EVC',
    body: [
      'The carrier\'s liability is limited to the amount named in the pricing agreement or Item 132. A shipper may declare a higher value on the bill of lading; the excess value is charged as below.',
    ],
    charges: [['Excess value', '3% of the declared value above the initial maximum liability'], ['Minimum', '$55.00']],
  },
  {
    title: 'Exclusive Use of Vehicle', item: 118,
    body: [
      'A shipper may ask for exclusive use of a vehicle. The shipment is then charged as a full trailer load under the rates of the pricing agreement, whatever its weight.',
    ],
  },
  {
    title: 'Exhibition Sites Pickup or Delivery', item: 226, codes: 'PEO, PED',
    body: [
      'Applies to pickups at and deliveries to convention centers, trade shows, fairgrounds, hotels and other exhibition sites, including waiting time for the exhibitor\'s appointment.',
    ],
    charges: [['Per 100 pounds', '$8.00'], ['Minimum', '$78.50']],
  },
  {
    title: 'Extra Labor, Loading or Unloading', item: 214, codes: 'ELO, ELD',
    body: [
      'The driver loads and unloads freight at the tailgate of the vehicle. When the shipper or consignee asks for extra labor, or the freight cannot be handled by one person, the extra labor is charged per hour and per person.',
    ],
    charges: [['Per labor hour', '$49.00'], ['Minimum', '$149.00']],
  },
  {
    title: 'Freight Charges, Payment of', item: 119,
    body: [
      'Charges are prepaid unless the bill of lading is marked collect. The shipper remains liable for the charges of a collect shipment that the consignee refuses to pay, unless the shipper has signed the non-recourse statement of the bill of lading.',
    ],
  },
  {
    title: 'Fuel Surcharge', item: 120,
    body: [
      'A fuel surcharge is added to the net linehaul charges. The percentage follows the weekly national average price of diesel fuel and is published on the carrier\'s web site; Tollwise keeps it as a setting (Customize, Fuel Surcharge).',
      'Shipments to Alaska and Hawaii carry separate fuel surcharges on their air, surface and ocean charges.',
    ],
  },
  {
    title: 'Hazardous Materials', item: 232, codes: 'ZHM',
    body: [
      'Hazardous materials are accepted only when prepared, packaged, marked, labeled and described as the federal hazardous materials regulations require, with the emergency response telephone number on the bill of lading.',
      'Shipments to Alaska, Hawaii and Puerto Rico carry further hazardous materials ocean, barge and delivery charges.',
    ],
    charges: [
      ['Per shipment', '$20.00'],
      ['Shipments requiring a permit', '$33.50 per permit'],
      ['Escort or special routing', '$5.00 per mile'],
    ],
  },
  {
    title: 'High Cost Delivery Regions Surcharge', item: 235, codes: 'HCDR',
    body: [
      'Deliveries to the ZIP codes that the carrier lists as high cost delivery regions (remote or difficult to serve areas) carry this surcharge. Tollwise adds it to the quote automatically when the destination is in such a region; it applies to inbound shipments only.',
    ],
    charges: [['Per 100 pounds', '$3.50'], ['Minimum', '$15.50'], ['Maximum', '$64.50']],
  },
  {
    title: 'Homeland Security Fee', item: 236, codes: 'HMS',
    body: [
      'Shipments that cross the border between the United States and Canada carry a fee for the security filing and screening each border crossing requires. Tollwise adds it to every cross-border quote.',
    ],
    charges: [['Per shipment', '$12.00']],
  },
  {
    title: 'In-Bond Freight (U.S.)', item: 209, codes: 'CIB',
    body: [
      'Freight moving under U.S. Customs bond is charged for the bonded handling and the customs documents below.',
    ],
    charges: [
      ['Bonded freight', '$2.75 per 100 pounds; $98.00 minimum; $246.00 maximum'],
      ['TIR carnet', '$150.00'],
      ['In-bond seals', '$57.50'],
      ['Customs release form', '$47.00 per shipment; $246.00 maximum for several forms'],
    ],
  },
  {
    title: 'Index of Service Codes', item: 121,
    body: [
      'Each accessorial service has a three-letter code that appears on the freight bill. The first letter often tells where the service was given: O at origin, D at destination.',
      'ACX advancing charges; CBL corrections; COD and CCD collect on delivery; CSD construction sites; DID inside delivery; DLG and OLG liftgate; DNC notification; ELS excessive length; EVC excessive value; HCC consolidation; HMS homeland security; RED redelivery; RSD and RSO residential; SSC single shipment; ZHM hazardous materials.',
    ],
  },
  {
    title: 'Inside Pickup and Delivery', item: 216, codes: 'DID',
    body: [
      'Pickup or delivery at a point beyond the first door or loading dock of the building (inside the premises, to an upper or lower floor, or through a passage that the vehicle cannot reach) is charged as below. Stairs and elevators must be suitable for the freight.',
      'Inside pickup and delivery in Hawaii is charged under the Hawaii delivery charges of the offshore tariff.',
    ],
    charges: [['Per 100 pounds', '$7.00'], ['Minimum', '$41.00']],
  },
  {
    title: 'Island Delivery Fee', item: 237,
    body: [
      'Deliveries to islands served by ferry or bridge toll (for example, coastal islands of the contiguous states) carry this fee. Tollwise adds it to the quote when the destination is such an island.',
    ],
    charges: [['Per shipment', '$92.50']],
  },
  {
    title: 'Late Payment Charge', item: 207,
    body: [
      'Freight bills not paid within 15 days of the invoice date are charged 1.5% of the unpaid balance each month until paid. The carrier may also withdraw the customer\'s credit terms and pricing agreement.',
    ],
    charges: [['Unpaid balance', '1.5% per month']],
  },
  {
    title: 'Lift Gate Service', item: 218, codes: 'OLG, DLG',
    body: [
      'When the shipper or consignee has no dock at vehicle height, and a vehicle equipped with a power lift gate is required to load or unload the freight, lift gate service is charged at pickup or delivery, each time it is used.',
      'Lift gate service cannot be combined with Halvorn Guaranteed Service. Puerto Rico deliveries carry the destination lift gate charge of the offshore tariff.',
    ],
    charges: [['Per 100 pounds', '$5.50'], ['Minimum', '$117.00']],
  },
  {
    title: 'Lineal Foot Application', item: 234,
    body: [
      'When an LTL shipment, or part of it, needs 18 feet or more of loading space, charges are computed by applying the mileage rates below to the miles from origin to destination. This applies on any single trailer or combination of trailer equipment; miles are taken from the carrier\'s mileage guide.',
      'Each such shipment has an absolute minimum charge of $390.00 or the otherwise applicable pricing, whichever is higher. The minimum and the rate per mile are not subject to further discount.',
    ],
    charges: [['1200 miles or less', '11 cents per mile per lineal foot'], ['Over 1200 miles', '8 cents per mile per lineal foot']],
  },
  {
    title: 'Loading and Unloading by Shipper', item: 122,
    body: [
      'When the shipper loads or the consignee unloads the vehicle, the carrier is not liable for shortage or damage caused by improper loading, and the bill of lading must say "Shipper load and count".',
    ],
  },
  {
    title: 'Mine and Remote Government Delivery Sites', item: 202, codes: 'DMS',
    body: [
      'Pickups at and deliveries to mines, quarries, military installations, prisons and remote government sites, where access is restricted or the driver must wait for clearance, are charged as below.',
    ],
    charges: [['Per shipment', '$177.00, or $5.00 per 100 pounds, whichever is greater']],
  },
  {
    title: 'Minimum Charge per Shipment', item: 124,
    body: [
      'The minimum charge of a shipment is the lane\'s minimum charge at the discount of the customer\'s pricing agreement, raised to the floor of the agreement when that is higher.',
    ],
  },
  {
    title: 'Mixed Shipments', item: 123,
    body: [
      'A shipment of articles of different classes tendered on one bill of lading is charged at the rate of each class for the weight of that class, with up to five commodity lines on one quote. When a higher weight break gives a lower charge, the deficit weight is charged at the lowest class of the shipment.',
    ],
  },
  {
    title: 'Non-Delivered Freight', item: 125,
    body: [
      'When freight cannot be delivered because the consignee refuses it, cannot be found or does not pay a collect or C.O.D. amount, the carrier notifies the shipper and holds the freight for instructions. Storage (Item 231), redelivery (Item 229) and return charges apply.',
    ],
  },
  {
    title: 'Notification Prior to Delivery', item: 221, codes: 'DNC',
    body: [
      'When the shipper or consignee asks that the consignee be notified before delivery, or an appointment be made, a notification charge applies each time notice is given.',
    ],
    charges: [['Per notification', '$30.50']],
  },
  {
    title: 'Overcharge Claims', item: 126,
    body: [
      'Claims for overcharges or duplicate payments must be filed in writing within 180 days of the date of the freight bill, with a copy of the bill and the basis of the claim.',
    ],
  },
  {
    title: 'Packaging Requirements', item: 127,
    body: [
      'Freight must be packaged to withstand normal handling in a motor carrier\'s vehicles and terminals. Each package is marked with the consignee\'s name and address. The carrier may refuse freight that is not properly packaged.',
    ],
  },
  {
    title: 'Pallets and Skids', item: 128,
    body: [
      'The weight of pallets, skids and platforms is part of the weight of the shipment and is charged at the class of the freight on them. Empty pallets returned are charged as a separate shipment.',
    ],
  },
  {
    title: 'Pickup Requests', item: 129,
    body: [
      'Pickups are made on request to the serving service center, by telephone or through the carrier\'s web site, before 2:00 p.m. for same-day pickup. Use "Your local Service Center..." in Tollwise to find the service center of a ZIP or postal code.',
    ],
  },
  {
    title: 'Pier, Wharf and Container Freight Station', item: 219, codes: 'OPW, DPW, OCF, DCF',
    body: [
      'Pickups at and deliveries to piers, wharves, docks and container freight stations at U.S. ports, including waiting for the port\'s release, are charged as below.',
    ],
    charges: [
      ['Pier and wharf, full service', '$7.00 per 100 pounds; $122.00 minimum'],
      ['Container freight station, full service', '$41.50 per shipment'],
    ],
  },
  {
    title: 'Pro Numbers and Tracking', item: 130,
    body: [
      'Each shipment receives a PRO number when it is picked up. The PRO number on the bill of lading, with its check digit, is the reference for tracking, billing and claims.',
    ],
  },
  {
    title: 'Protective Service', item: 131,
    body: [
      'Protection from heat or freezing is provided only by prior arrangement and on lanes where the carrier offers it. Shipments must be marked "Protect from freezing" on every package and on the bill of lading.',
    ],
  },
  {
    title: 'Reconsignment or Diversion', item: 228, codes: 'ORC, RCD',
    body: [
      'A change of consignee or destination, or of any other instruction of the bill of lading, made after pickup, is charged as below, plus the charges of transportation to the new destination under tariff HLVN 599.',
    ],
    charges: [['Change in documentation', '$53.00 per shipment, plus transportation to the new destination']],
  },
  {
    title: 'Redelivery', item: 229, codes: 'RED',
    body: [
      'When a delivery cannot be made on the first attempt for reasons that are not the carrier\'s, each further attempt is charged as below.',
    ],
    charges: [['Per 100 pounds', '$7.00'], ['Minimum', '$53.00'], ['Maximum', '$681.50']],
  },
  {
    title: 'Relabeling', item: 220, codes: 'ORL, DRL',
    body: [
      'Packages that arrive without labels, or with labels that must be replaced at the shipper\'s or consignee\'s request, are relabeled by the carrier.',
    ],
    charges: [['Per package', '$3.25'], ['Minimum', '$53.00']],
  },
  {
    title: 'Released Value Rates', item: 132,
    body: [
      'The rates of tariff HLVN 599 are released rates: unless a higher value is declared under Item 227, the carrier\'s liability for loss or damage is limited to $25.00 per pound of the lost or damaged article, and $100,000 per shipment.',
    ],
  },
  {
    title: 'Residential Pickup and Delivery', item: 224, codes: 'RSO, RSD',
    body: [
      'Pickups at and deliveries to private residences, including businesses operated from a residence, apartments, farms, churches and schools, are charged as below. A lift gate (Item 218) or notification (Item 221) is charged as well when it is needed.',
      'Residential delivery in Hawaii is charged under the Hawaii delivery charges of the offshore tariff.',
    ],
    charges: [['Per 100 pounds', '$7.50'], ['Minimum', '$73.50'], ['Maximum', '$387.50 per shipment or trailer']],
  },
  {
    title: 'Returned Shipments', item: 133,
    body: [
      'A shipment returned to the shipper at its request is charged as a new shipment from the point where it was held back to the shipper, in addition to the charges of the original movement.',
    ],
  },
  {
    title: 'Saturday, Sunday, Holiday and After Hours Service', item: 225, codes: 'OAH, DAH',
    body: [
      'Pickups and deliveries made at the shipper\'s or consignee\'s request outside business hours (before 8:00 a.m., after 5:00 p.m., on Saturdays, Sundays or holidays) are charged per man hour, with a minimum of four hours.',
    ],
    charges: [['Per man hour', '$74.00; minimum charge on 4 hours of service']],
  },
  {
    title: 'Single Shipments', item: 230, codes: 'SSC',
    body: [
      'A shipment of less than 500 pounds picked up at a shipper\'s premises where no other shipment is picked up on the same day carries the single shipment charge.',
    ],
    charges: [['Per shipment', '$25.50']],
  },
  {
    title: 'Sorting or Segregating', item: 222, codes: 'OSS, SRT',
    body: [
      'Freight sorted or segregated by marks, sizes, brands or other means, at the shipper\'s or consignee\'s request or because it was tendered mixed, is charged as below.',
    ],
    charges: [['Per 100 pounds', '$1.60'], ['Minimum', '$53.00 per shipment']],
  },
  {
    title: 'Standard Delivery Service Guarantee', item: 24,
    body: [
      'Shipments between direct points are delivered within the standard transit time that the carrier publishes, shown by Tollwise as the service standard of each quote. There is no charge for this standard service on tariff HLVN 599 to direct points.',
      'For a guarantee of delivery by a fixed time, see Halvorn Guaranteed Service (Item 200).',
    ],
  },
  {
    title: 'Storage', item: 231, codes: 'OST, DST',
    body: [
      'Freight held at a terminal at the request of the shipper or consignee, or because it could not be delivered, is stored after one business day of free time.',
    ],
    charges: [['Per 100 pounds per 24 hours', '$3.25'], ['Minimum', '$74.00 per day']],
  },
  {
    title: 'Sufferance Warehouse (Canada)', item: 210, codes: 'SWC, SWR, SWE, SWH, SWS',
    body: [
      'Shipments entering Canada are held at a sufferance warehouse until Canadian customs releases them. The charges below are in U.S. dollars.',
    ],
    charges: [
      ['Sufferance, NB, ON, QC', '$1.60 per 100 pounds; $19.00 minimum'],
      ['Sufferance, other provinces and territories', '$1.60 per 100 pounds; $38.00 minimum'],
      ['Examination fee', '$83.50'],
      ['Handling fee', '$2.50 per 100 pounds; $39.00 minimum'],
      ['Storage fee', '$2.50 per 100 pounds per day; $33.50 minimum per day'],
    ],
  },
  {
    title: 'Weighing of Shipments', item: 239,
    body: [
      'When the weight is not shown on the bill of lading, or the shipper or consignee asks that the shipment be reweighed, the carrier weighs it and charges as below. Where reweighing shows a weight within 2% of the billed weight the charge is waived.',
    ],
    charges: [['Weight not on bill of lading', '$19.00'], ['Reweigh at request', '$19.00']],
  },
  {
    title: 'Weight and Inspection', item: 134,
    body: [
      'The carrier may weigh and inspect any shipment to verify its weight, description and class. Charges are corrected to the weight and class found.',
    ],
  },
];
