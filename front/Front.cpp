// The administrative program's procedures live in namespace admin, one
// window procedure per unit in startup/, menu/, config/ and specialops/.
// The program body (ArranqueAdministrativo) sits here beside main.cpp, above
// the folders it starts: menu/ stands on startup/, config/ on startup/, and
// no folder reaches back into one that stands on it.
