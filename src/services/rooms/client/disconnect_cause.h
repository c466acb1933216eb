// Why a connection to the room service ended.
#pragma once

#include <boost/describe/enum.hpp>

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(DisconnectCause,
                        None,               ///< No connection has ended yet.
                        ClientRequest,      ///< This player asked.
                        ServerUnreachable,  ///< The connection could not be made.
                        Timeout,            ///< The server stopped answering.
                        ServerGone,         ///< The server closed the connection.
                        Refused,            ///< The server turned this player away.
                        Failure)            ///< Something went wrong here.

}  // namespace oncoming
