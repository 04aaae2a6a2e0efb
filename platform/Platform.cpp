// Stand-ins for what lies outside the product: business-module libraries,
// report kit, notification client, fiscal-printer library, spreadsheets and
// the program launcher. Each unit of this folder adds one of them.
