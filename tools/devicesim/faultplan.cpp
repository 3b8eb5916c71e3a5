/*
 * Keeps the planned faults in two tables, one keyed by gRPC method and one by HTTP route, both
 * under one mutex. Setting a fault replaces the earlier one for its key; taking one hands out a
 * copy and uses up one of its times. The text form is parsed separately and stores nothing.
 */
#include "faultplan.h"

void FaultPlan::setRpcFault(const QString &method, const RpcFault &fault)
{
    std::lock_guard lock(m_mutex);
    // Zero means no fault. Stored, it would not be counted down by take and would apply without
    // end.
    if (fault.times == 0)
        m_rpc.remove(method);
    else
        m_rpc.insert(method, fault);
}

void FaultPlan::setHttpFault(const QString &route, const HttpFault &fault)
{
    std::lock_guard lock(m_mutex);
    if (fault.times == 0)
        m_http.remove(route);
    else
        m_http.insert(route, fault);
}

void FaultPlan::clear()
{
    std::lock_guard lock(m_mutex);
    m_rpc.clear();
}

void FaultPlan::clearHttp()
{
    std::lock_guard lock(m_mutex);
    m_http.clear();
}

template<typename Fault>
std::optional<Fault> FaultPlan::take(QHash<QString, Fault> &faults, const QString &key)
{
    auto it = faults.find(key);
    if (it == faults.end())
        return std::nullopt;
    Fault fault = *it;
    // The copy above keeps the count from before this call. With times 2, the second take erases
    // the entry; -1 is left untouched.
    if (it->times > 0 && --it->times == 0)
        faults.erase(it);
    return fault;
}

std::optional<RpcFault> FaultPlan::takeRpc(const QString &method, const QStringList &names)
{
    std::lock_guard lock(m_mutex);
    auto it = m_rpc.find(method);
    if (it == m_rpc.end() || (!it->file.isEmpty() && !names.contains(it->file)))
        return std::nullopt;
    // Skipped calls don't use up times: with skip 1 and times 1, the first call passes, the second
    // gets the fault and the third finds no entry.
    if (it->skip > 0) {
        --it->skip;
        return std::nullopt;
    }
    return take(m_rpc, method);
}

std::optional<std::pair<QString, RpcFault>> RpcFault::parse(const QString &text)
{
    const QStringList parts = text.split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    RpcFault fault;
    QString method = parts.first();
    // The file is cut off before the # is sought, so a # in the file name stays part of it, and #N
    // must stand before @FILE.
    const qsizetype at = method.indexOf(u'@');
    if (at >= 0) {
        fault.file = method.mid(at + 1);
        method.truncate(at);
        if (fault.file.isEmpty())
            return std::nullopt;
    }
    const qsizetype hash = method.indexOf(u'#');
    if (hash >= 0) {
        bool ok = false;
        const int nth = method.mid(hash + 1).toInt(&ok);
        if (!ok || nth < 1)
            return std::nullopt;
        fault.skip = nth - 1;
        method.truncate(hash);
    }
    bool ok = false;
    fault.code = grpc::StatusCode(parts.at(1).toInt(&ok));
    if (!ok || method.isEmpty())
        return std::nullopt;
    if (parts.size() >= 3) {
        fault.times = parts.at(2).toInt(&ok);
        if (!ok || fault.times == 0 || fault.times < -1)
            return std::nullopt;
    }
    // The message may itself contain colons: "GetConfig#2:14:1:a:b" gives skip 1, code 14, times 1
    // and message "a:b".
    fault.message = parts.mid(3).join(u':');
    return std::make_pair(method, fault);
}

std::optional<HttpFault> FaultPlan::takeHttp(const QString &route)
{
    std::lock_guard lock(m_mutex);
    return take(m_http, route);
}
