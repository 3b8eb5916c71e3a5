#include "faultplan.h"

void FaultPlan::setRpcFault(const QString &method, const RpcFault &fault)
{
    std::lock_guard lock(m_mutex);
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
    if (it->times > 0 && --it->times == 0)
        faults.erase(it);
    return fault;
}

std::optional<RpcFault> FaultPlan::takeRpc(const QString &method)
{
    std::lock_guard lock(m_mutex);
    return take(m_rpc, method);
}

std::optional<HttpFault> FaultPlan::takeHttp(const QString &route)
{
    std::lock_guard lock(m_mutex);
    return take(m_http, route);
}
