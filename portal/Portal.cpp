// The portal's procedures live in namespace portal.
