#include "dataaccess/sql/PreparedStatement.h"

#include <new>
#include <stdexcept>

#include "dataaccess/sql/Calendar.h"
#include "dataaccess/sql/Error.h"

namespace ebrin::sql {
namespace {

/// What mysql_stmt_next_result answers after the last result.
constexpr int kNoMoreResults = -1;

/// Describes one value to the library, which only reads the buffers of an input.
struct InputBinder {
    Type m_Declared = Type::Text;
    MYSQL_TIME m_Time{};

    MYSQL_BIND operator()(std::monostate) { return Bind(MYSQL_TYPE_NULL, nullptr); }
    MYSQL_BIND operator()(const std::int64_t& number) { return Bind(MYSQL_TYPE_LONGLONG, &number); }
    MYSQL_BIND operator()(const double& number) { return Bind(MYSQL_TYPE_DOUBLE, &number); }

    MYSQL_BIND operator()(const std::uint64_t& number) {
        MYSQL_BIND bind = Bind(MYSQL_TYPE_LONGLONG, &number);
        bind.is_unsigned = true;
        return bind;
    }

    MYSQL_BIND operator()(const std::string& text) {
        MYSQL_BIND bind = Bind(m_Declared == Type::Blob ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING, text.data());
        if (m_Declared == Type::Decimal) bind.buffer_type = MYSQL_TYPE_NEWDECIMAL;
        bind.buffer_length = text.size();
        return bind;
    }

    MYSQL_BIND operator()(DateTime time) {
        m_Time = ToCalendar(time);
        return Bind(MYSQL_TYPE_DATETIME, &m_Time);
    }

    static MYSQL_BIND Bind(enum_field_types type, const void* buffer) {
        return {.buffer = const_cast<void*>(buffer), .buffer_type = type};
    }
};

enum_field_types FetchedType(enum_field_types column) {
    switch (column) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR: return MYSQL_TYPE_LONGLONG;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE: return MYSQL_TYPE_DOUBLE;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_TIMESTAMP: return MYSQL_TYPE_DATETIME;
        default: return MYSQL_TYPE_STRING;
    }
}

/// Receives one column of each row. Of a text it receives the length only.
struct OutputCell {
    union {
        MYSQL_TIME m_Time{};
        std::int64_t m_Integer;
        double m_Real;
    };
    enum_field_types m_Type = MYSQL_TYPE_NULL;
    bool m_Unsigned = false;
    my_bool m_Null = false;
    unsigned long m_Length = 0;

    MYSQL_BIND BindTo(const MYSQL_FIELD& column) {
        m_Type = FetchedType(column.type);
        m_Unsigned = (column.flags & UNSIGNED_FLAG) != 0;
        return {.length = &m_Length,
                .is_null = &m_Null,
                .buffer = &m_Time,
                .buffer_type = m_Type,
                .is_unsigned = static_cast<my_bool>(m_Unsigned)};
    }

    bool HoldsText() const { return !m_Null && m_Type == MYSQL_TYPE_STRING; }

    Value ToValue() const {
        if (m_Null) return {};
        if (m_Type == MYSQL_TYPE_DATETIME) return FromCalendar(m_Time);
        if (m_Type == MYSQL_TYPE_DOUBLE) return m_Real;
        return m_Unsigned ? Value(static_cast<std::uint64_t>(m_Integer)) : Value(m_Integer);
    }
};

}  // namespace

PreparedStatement::PreparedStatement(MYSQL* link, std::string_view text)
    : m_Handle(mysql_stmt_init(link), mysql_stmt_close) {
    if (!m_Handle) throw std::bad_alloc();
    Require(mysql_stmt_prepare(m_Handle.get(), text.data(), text.size()) == 0);
}

Outcome PreparedStatement::Execute(std::span<const Parameter* const> parameters) {
    if (mysql_stmt_param_count(m_Handle.get()) != parameters.size())
        throw std::invalid_argument("Write a parameter as @name, not as ?");
    std::vector<InputBinder> binders(parameters.size());
    std::vector<MYSQL_BIND> binds;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        binders[i].m_Declared = parameters[i]->m_Type;
        binds.push_back(std::visit(binders[i], parameters[i]->m_Value.Stored()));
    }
    Require(binds.empty() || mysql_stmt_bind_param(m_Handle.get(), binds.data()) == 0);
    Require(mysql_stmt_execute(m_Handle.get()) == 0);

    Outcome outcome{.m_Reader = ReadResult()};
    outcome.m_AffectedRows = static_cast<std::int32_t>(mysql_stmt_affected_rows(m_Handle.get()));

    // A procedure answers with several results, and its failure may come in the last.
    while (mysql_stmt_more_results(m_Handle.get())) {
        const int status = mysql_stmt_next_result(m_Handle.get());
        Require(status == 0 || status == kNoMoreResults);
        ReadResult();
    }
    return outcome;
}

Reader PreparedStatement::ReadResult() {
    const unsigned columnCount = mysql_stmt_field_count(m_Handle.get());
    if (columnCount == 0) return {};
    Require(mysql_stmt_store_result(m_Handle.get()) == 0);

    std::vector<std::string> names;
    std::vector<OutputCell> cells(columnCount);
    std::vector<MYSQL_BIND> binds;
    for (const MYSQL_FIELD& column : std::span(mariadb_stmt_fetch_fields(m_Handle.get()), columnCount)) {
        binds.push_back(cells[names.size()].BindTo(column));
        names.emplace_back(column.name, column.name_length);
    }
    Require(mysql_stmt_bind_result(m_Handle.get(), binds.data()) == 0);

    std::vector<Reader::Row> rows;
    for (int status = 0; (status = mysql_stmt_fetch(m_Handle.get())) != MYSQL_NO_DATA;) {
        Require(status == 0 || status == MYSQL_DATA_TRUNCATED);
        Reader::Row& row = rows.emplace_back();
        for (unsigned i = 0; i < columnCount; ++i) {
            row.push_back(cells[i].HoldsText() ? FetchText(i, cells[i].m_Length) : cells[i].ToValue());
        }
    }
    return {std::move(names), std::move(rows)};
}

std::string PreparedStatement::FetchText(unsigned column, unsigned long length) {
    std::string text(length, '\0');
    MYSQL_BIND bind{.buffer = text.data(), .buffer_length = length, .buffer_type = MYSQL_TYPE_STRING};
    Require(text.empty() || mysql_stmt_fetch_column(m_Handle.get(), &bind, column, 0) == 0);
    return text;
}

void PreparedStatement::Require(bool succeeded) const {
    if (!succeeded) throw Error(mysql_stmt_errno(m_Handle.get()), mysql_stmt_error(m_Handle.get()));
}

}  // namespace ebrin::sql
