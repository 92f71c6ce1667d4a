// The calls the test server records: their count, the start date of the last
// one, and a wait for the next commit that listens for the server's notice
// instead of polling. Used by the end-to-end tests in this folder.
#pragma once

#include "data/dbsupport.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <libpq-fe.h>
#include <poll.h>
#include <string>

namespace e2e {

// Tells the test when the server commits a recorded call: a trigger on the
// call table notifies the channel, and this session listens on it, so a test
// waits for the commit itself instead of polling the table.
class CallNotices {
public:
    CallNotices() {
        const auto& s = dbtest::server();
        const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
        const char* values[] = {"127.0.0.1",         s.port.c_str(),          "talvon_export",
                                s.superuser.c_str(), s.superpassword.c_str(), nullptr};
        m_conn = PQconnectdbParams(keys, values, 0);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            m_error = PQerrorMessage(m_conn);
            return;
        }
        exec("CREATE OR REPLACE FUNCTION export.notify_transfer_call() RETURNS trigger "
             "LANGUAGE plpgsql AS $$BEGIN PERFORM pg_notify('transfer_call', NEW.id::text); "
             "RETURN NEW; END$$");
        exec("CREATE OR REPLACE TRIGGER notify_transfer_call AFTER INSERT ON "
             "export.transfer_calls FOR EACH ROW EXECUTE FUNCTION export.notify_transfer_call()");
        exec("LISTEN transfer_call");
    }
    ~CallNotices() { PQfinish(m_conn); }
    CallNotices(const CallNotices&) = delete;
    CallNotices& operator=(const CallNotices&) = delete;

    // Empty when the session is listening; else what went wrong.
    const std::string& error() const { return m_error; }

    // Blocks until at least one call was committed since the last wait, or the
    // deadline passes.
    bool waitForNotice(const QDeadlineTimer& deadline) {
        for (;;) {
            if (!PQconsumeInput(m_conn))
                return false;
            bool noticed = false;
            while (PGnotify* n = PQnotifies(m_conn)) {
                noticed = true;
                PQfreemem(n);
            }
            if (noticed)
                return true;
            if (deadline.hasExpired())
                return false;
            pollfd fd{PQsocket(m_conn), POLLIN, 0};
            ::poll(&fd, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 60000)));
        }
    }

private:
    void exec(const char* sql) {
        if (!m_error.empty())
            return;
        PGresult* r = PQexec(m_conn, sql);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            m_error = PQerrorMessage(m_conn);
        PQclear(r);
    }
    PGconn* m_conn = nullptr;
    std::string m_error;
};

// The fixture side: what the server recorded, read through a superuser session.
class ServerCalls {
public:
    explicit ServerCalls(dbtest::Admin& admin) : m_admin(admin) {}

    // Empty when the notices can be waited for; else what went wrong.
    const std::string& error() const { return m_notices.error(); }

    int count() {
        return std::stoi(m_admin.scalar("SELECT count(*) FROM export.transfer_calls").value());
    }

    // Waits until the server has committed `n` calls in all.
    bool waitFor(int n) {
        const QDeadlineTimer deadline(15000);
        do {
            if (count() >= n)
                return true;
        } while (m_notices.waitForNotice(deadline));
        return false;
    }

    std::string lastStartDate() {
        return m_admin
            .scalar("SELECT to_char(data_incep, 'YYYY-MM-DD HH24:MI:SS BC') "
                    "FROM export.transfer_calls ORDER BY id DESC LIMIT 1")
            .value_or("");
    }

private:
    dbtest::Admin& m_admin;
    CallNotices m_notices;
};

} // namespace e2e
