// The administrative program's procedures live in namespace admin, one
// window procedure per unit in startup/, menu/, config/ and specialops/.
