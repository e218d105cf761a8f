#pragma once

namespace ebrin {

/// An entry of a server's queue of database work.
class IMySqlExecutable {
public:
    virtual ~IMySqlExecutable() = default;

    virtual bool IsQuery() const = 0;
    virtual bool IsTransaction() const = 0;
};

}  // namespace ebrin
