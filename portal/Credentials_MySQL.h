#pragma once
// The company database's connection settings: the six entries edit
// DCT::SERVER_MYSQL ... DCT::PORT_MYSQL in place; "Aceptar" writes them to
// section "Sistemas" of Meridan.ini (a file only its owner may read, since it
// holds the database password) and builds DCT::OWNER.
namespace portal {
void Credentials_MySQL();
}
