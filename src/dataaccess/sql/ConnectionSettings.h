#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ebrin::sql {

/// What a connection string says: `Server=db.example;Port=3306;User=game;Password='a;b';Database=world;Tls=true`.
/// Keys ignore case. A value may stand between quotes, inside which a doubled quote is one.
struct ConnectionSettings {
    /// Throws std::invalid_argument. Its message repeats nothing of the text, any part of which may be a password.
    static ConnectionSettings Parse(std::string_view text);

    std::string m_Server = "localhost";
    /// 0 is the standard port.
    std::uint16_t m_Port = 0;
    /// The path of a local socket, in place of the server and the port.
    std::string m_Socket;
    std::string m_User;
    std::string m_Password;
    std::string m_Database;
    /// Demands encryption and a valid certificate.
    bool m_Tls = false;
};

}  // namespace ebrin::sql
