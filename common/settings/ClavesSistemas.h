#pragma once
// Names of Meridan.ini that more than one part of the suite reads or writes:
// the sections "Sistemas" and "Factura Electronica" and those of their keys
// that are read or written outside the station loader's table
// (front/startup/ClavesEstacion), each spelled once, here.
#include <QString>

inline const QString SeccionSistemas = QStringLiteral("Sistemas");
inline const QString SeccionFacturaElectronica = QStringLiteral("Factura Electronica");

// Of "Factura Electronica": electronic invoicing is active on the station,
// and it works against the service's test section.
inline const QString ClaveActiva = QStringLiteral("Activa");
inline const QString ClaveModoPrueba = QStringLiteral("ModoPrueba");

inline const QString ClavePais = QStringLiteral("pais");               // the installation's country code
inline const QString ClaveReportes = QStringLiteral("Reportes");       // folder of the report formats
inline const QString ClaveLanguage = QStringLiteral("language");       // the portal's language
inline const QString ClaveLibreriaFiscal = QStringLiteral("LibreriaFiscal");
inline const QString ClaveCanTMenu = QStringLiteral("CanTMenu");       // number of dynamic report menus
inline const QString ClaveModFecCD = QStringLiteral("MODFECCD");       // the user may change the closing date
inline const QString ClaveControlFlujoEfectivo = QStringLiteral("CONTROLFLUJOEFECTIVO");
inline const QString ClaveZelbarpos = QStringLiteral("zelbarpos");     // the point-of-sale device family

// The station's three tax rates.
inline const QString ClaveIvaA = QStringLiteral("IVAA");
inline const QString ClaveIvaB = QStringLiteral("IVAB");
inline const QString ClaveIvaC = QStringLiteral("IVAC");

// The fiscal printer's keys that the workstation form keeps.
inline const QString ClaveCodenfacfis = QStringLiteral("Codenfacfis");
inline const QString ClaveNumItems = QStringLiteral("NumItems");
inline const QString ClaveNumTotales = QStringLiteral("NumTotales");
inline const QString ClaveIpAddressFiscal = QStringLiteral("ipAddressFiscal");
inline const QString ClavePortFiscal = QStringLiteral("portFiscal");
