// A listening socket of the test's own on the loopback address of IPv4 or IPv6, so that a program finds its port taken.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

class TakenPort {
public:
    // On a free port unless one is named; throws when the port cannot be had.
    explicit TakenPort(int family, int wanted = 0) : socket(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_storage address{};
        socklen_t length = 0;
        if (family == AF_INET6) {
            auto& six = reinterpret_cast<sockaddr_in6&>(address);
            six.sin6_family = AF_INET6;
            six.sin6_addr = in6addr_loopback;
            six.sin6_port = htons(static_cast<std::uint16_t>(wanted));
            length = sizeof six;
        } else {
            auto& four = reinterpret_cast<sockaddr_in&>(address);
            four.sin_family = AF_INET;
            four.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            four.sin_port = htons(static_cast<std::uint16_t>(wanted));
            length = sizeof four;
        }
        auto* any = reinterpret_cast<sockaddr*>(&address);
        // A port on which a program has just served may still have its closed connections waiting.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(socket, any, length) != 0 || ::listen(socket, 1) != 0 || getsockname(socket, any, &length) != 0) {
            throw std::runtime_error("Cannot take a port");
        }
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                        : reinterpret_cast<sockaddr_in&>(address).sin_port);
    }
    ~TakenPort() { ::close(socket); }
    TakenPort(const TakenPort&) = delete;
    TakenPort& operator=(const TakenPort&) = delete;

    int port = 0;

private:
    int socket;
};
