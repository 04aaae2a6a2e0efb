#pragma once
// The company database's connection settings: the six entries edit
// DCT::SERVER_MYSQL ... DCT::PORT_MYSQL in place; "Aceptar" writes them to
// section "Sistemas" of Meridan.ini (a file only its owner may read, since it
// holds the database password) and builds DCT::OWNER.
namespace portal {
void Credentials_MySQL();
}

// The window's control numbers, for the window and its tests.
namespace portal::Credentials_MySQLFeq {
enum : int {
    Server = 2,
    Database = 4,
    User = 6,
    Password = 8,
    Driver = 10,
    Port = 12,
    Aceptar = 13,
    Cancelar = 14,
};
}  // namespace portal::Credentials_MySQLFeq
