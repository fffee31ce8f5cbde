// The contract terms printed on the back page of the bill of lading.
'use strict';

module.exports = [
  ['1. Parties and tariffs',
    'In these terms "carrier" means Halvorn Freight and any carrier that takes part in the transportation of the ' +
    'property under this bill of lading; "shipper" means the party named as shipper; "consignee" means the party ' +
    'to whom the property is to be delivered. The transportation is governed by the carrier\'s rules tariff HLVN 199-R ' +
    'and rate tariff HLVN 599 in effect on the date of this bill, and by any written pricing agreement between the ' +
    'carrier and the party paying the charges. Where these terms and the tariffs differ, the tariffs govern.'],
  ['2. Liability of the carrier',
    'The carrier in possession of the property is liable for loss of or damage to it while in its care, from the ' +
    'time it is received until it is delivered or tendered for delivery at destination, except as these terms ' +
    'provide. A carrier is not liable for loss or damage that happens after the property has been delivered to ' +
    'another carrier or to the consignee.'],
  ['3. Limits of liability',
    'Unless the shipper declares a higher value on the face of this bill and pays the charge for it, the ' +
    'carrier\'s liability is limited to the released value named in the tariff. In no case is the carrier liable ' +
    'for more than the actual value of the property at the time and place of shipment, including the freight ' +
    'charges if paid, nor for special, indirect or consequential damages, loss of profit or loss of market.'],
  ['4. Exceptions',
    'The carrier is not liable for loss, damage or delay caused by an act of God, a public enemy, the authority ' +
    'of law, riots, strikes, the act or default of the shipper or owner, the nature of the property or a defect ' +
    'or vice inherent in it, insufficient or improper packaging or marking, or loading or counting done by the ' +
    'shipper where the vehicle was sealed by the shipper.'],
  ['5. Claims and suits',
    'A claim for loss, damage, injury or delay must be made in writing to the carrier within nine months after ' +
    'delivery of the property, or in case of failure to deliver, within nine months after a reasonable time for ' +
    'delivery has passed. Suit must be brought within two years and one day from the day the carrier gives ' +
    'written notice that it has refused the claim or any part of it. Claims not made and suits not brought in ' +
    'this way are void.'],
  ['6. Charges and payment',
    'The shipper is liable for the freight charges and all lawful charges accruing on the shipment unless the ' +
    'bill is marked collect and the consignee pays them, or a third party named for billing pays them. The ' +
    'consignee who accepts the property is liable for the charges not paid. When the shipper signs the ' +
    'statement that the carrier shall not deliver without payment of the charges, the carrier shall not make ' +
    'delivery without receiving them. Charges are due on the terms of the tariff; unpaid charges carry the late ' +
    'payment charge named there.'],
  ['7. Delivery and undelivered property',
    'The carrier is not bound to transport the property by any particular schedule, vehicle or route, but will ' +
    'carry it with reasonable dispatch. If the consignee refuses the property, cannot be found, or does not take ' +
    'it within the free time of the tariff, the carrier may store it at the owner\'s cost and risk, subject to a ' +
    'lien for all charges. Property not claimed within the time the law allows may be sold after written notice ' +
    'to the shipper and consignee; perishable property may be sold at once.'],
  ['8. Hazardous materials',
    'Hazardous materials must be classified, described, packaged, marked, labeled and placarded as the ' +
    'applicable regulations require, and the bill must name an emergency response telephone number. The shipper ' +
    'is liable for all loss, damage, fines and expense caused by hazardous materials that are not so tendered. ' +
    'The carrier may refuse, unload or destroy any such property without liability where it is a danger to ' +
    'persons or property.'],
  ['9. Collect on delivery',
    'When this bill names a C.O.D. amount, the carrier collects it from the consignee in the form the bill or the ' +
    'tariff allows and remits it to the shipper or the party named. The carrier is not liable for the ' +
    'collectibility of checks or drafts accepted on the shipper\'s instructions. The C.O.D. fee of the tariff ' +
    'applies.'],
  ['10. Weights, descriptions and inspection',
    'The shipper warrants that the description, weight, number of pieces and freight class stated on this bill ' +
    'are correct. The carrier may open and inspect any package and weigh the shipment; charges are corrected ' +
    'to the description and weight found, and the cost of inspection is borne by the shipper when the ' +
    'statement on the bill was wrong.'],
  ['11. Packaging',
    'Property must be packaged so as to withstand ordinary handling in motor vehicles and terminals, and each ' +
    'package must be marked with the name and address of the consignee. The carrier may refuse property that is ' +
    'not so packaged and marked.'],
  ['12. Connecting carriers',
    'Where the property is carried over the lines of more than one carrier, each carrier is liable only for loss ' +
    'or damage on its own lines, except as the law provides otherwise for the receiving and delivering carrier. ' +
    'Each carrier has the benefit of these terms.'],
  ['13. Entire agreement',
    'This bill of lading, with the tariffs and any written pricing agreement, is the whole contract of ' +
    'carriage. No agent of the carrier may change these terms except in writing signed by an officer of the ' +
    'carrier. If any term is found invalid, the other terms remain in force.'],
];
