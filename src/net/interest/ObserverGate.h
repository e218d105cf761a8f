#pragma once

namespace ebrin {

/// The component of a player that limits how many new objects its client is sent at once.
class ObserverGate {
public:
    virtual bool CanAcceptConnection() = 0;

protected:
    ~ObserverGate() = default;
};

}  // namespace ebrin
