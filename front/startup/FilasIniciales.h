#pragma once
// The rows a fresh company database needs before the business windows can
// work. Each table is seeded only while it holds no record at all; adds are
// not checked, so a row the table refuses is skipped and the start goes on.
// Each of the two seedings is one transaction, all or nothing.
namespace admin {

// Right after the tables are opened: document counters, zone, payment
// instruments, commerce types, seller, department (and department "9999" at
// every start), group, line, warehouses, geographic levels, product, the
// generic clients (the client ".........." at every start), return reasons
// and the national currency of DCT::CODIGOPAIS.
void SiembraFilasIniciales();

// After the company record has been mirrored: the withholding-tax concepts
// and the fiscal-printer record "1".
void SiembraFilasTrasEmpresa();

}  // namespace admin
