#pragma once
// A server that takes the connection and never says a word: the kernel
// accepts it into the listening queue; nobody ever reads or writes.
#include "common/data/Database.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return port_; }
    // A station's settings for this server, waiting at most a second.
    ConnectionSettings Settings() const {
        ConnectionSettings settings;
        settings.driver = QStringLiteral("MariaDB");
        settings.server = QStringLiteral("127.0.0.1");
        settings.port = port_;
        settings.user = QStringLiteral("caja");
        settings.database = QStringLiteral("empresa");
        settings.timeout = 1;
        return settings;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};
