#include "platform/server/program.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/number.h"
#include "platform/base/settings.h"
#include "platform/server/registry.h"
#include "platform/server/web_server.h"

namespace korvel {
namespace {

constexpr int kUsageStatus = 2;

// Every payer keeps a connection open, and the usual soft limit is 1024.
void RaiseFileLimit() {
  if (rlimit limit; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Beside the connections the process needs descriptors for the database, the served files, the log, and a
// call to the bank from each handler thread. A table too small for that room still gets half for connections.
size_t ConnectionsWithinDescriptors(size_t most_threads) {
  constexpr size_t kOwnFiles = 256;
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const size_t all = limit.rlim_cur == RLIM_INFINITY ? 1 << 20 : limit.rlim_cur;
  const size_t room = most_threads + kOwnFiles;
  return all > 2 * room ? all - room : all / 2;
}

void TuneAllocator() {
#ifdef __GLIBC__
  // Else a thread's heap grows page by page, with a system call for each, and gives back at once what the
  // next query needs again. The pad is only address space until it is used.
  mallopt(M_TOP_PAD, 64 << 20);
  // With fewer heaps, what a closed session leaves in one is sooner used by another thread.
  mallopt(M_ARENA_MAX, static_cast<int>(std::thread::hardware_concurrency()));
#endif
}

// Before any thread starts, so that all inherit the mask and only sigwait() sees the signals.
sigset_t BlockStopSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// One file without the other is an error, rather than a reason to take payments in the clear.
std::optional<TlsFiles> TlsFilesOf(const TUniGUIServerModule& module) {
  TlsFiles files{StartFolder() + module.SSL.RootCertFile, StartFolder() + module.SSL.CertFile,
                 StartFolder() + module.SSL.KeyFile};
  return FileExists(files.certificate) || FileExists(files.key) ? std::optional(files) : std::nullopt;
}

// A value that cannot work leaves the default, and the start-up checks have named it.
WebServerOptions ConfiguredOptions(const TUniGUIServerModule& module) {
  WebServerOptions options{.http = {.port = module.Port, .tls = TlsFilesOf(module)}};
  if (const std::string listen = StartUpSetting("listen");
      !listen.empty() && ListenAddressProblem(listen).empty()) {
    options.http.address = listen;
  }
  options.sessions.most_sessions =
      PositiveStartUpSetting("max_sessions", static_cast<int>(options.sessions.most_sessions));
  options.sessions.most_unbooted_per_address = PositiveStartUpSetting(
      "max_new_sessions_per_address", static_cast<int>(options.sessions.most_unbooted_per_address));
  options.http.limits.connections_per_address = PositiveStartUpSetting(
      "max_connections_per_address", static_cast<int>(options.http.limits.connections_per_address));
  options.http.limits.connections = ConnectionsWithinDescriptors(options.sessions.most_threads);
  if (const std::string proxies = StartUpSetting("proxy_addresses");
      !proxies.empty() && ProxyAddresses::Problem(proxies).empty()) {
    options.http.proxies = ProxyAddresses(proxies);
  }
  const auto response = std::chrono::duration_cast<std::chrono::seconds>(options.http.limits.response);
  options.http.limits.response =
      std::chrono::seconds(PositiveStartUpSetting("response_timeout_s", static_cast<int>(response.count())));
  return options;
}

void Announce(const ListenOptions& http, int port) {
  const std::string host = Contains(http.address, ":") ? '[' + http.address + ']' : http.address;
  InformOperator(fmt::format("Listening on {}://{}:{}/", http.tls ? "https" : "http", host, port));
}

void Serve(const StartUpStep& prepare, const StartUpStep& serving) {
  const sigset_t stop_signals = BlockStopSignals();
  RaiseFileLimit();
  TuneAllocator();
  if (!DirectoryExists(StartFolder())) throw Exception(fmt::format("There is no folder {}", StartFolder()));
  OpenLog(StartFolder() + "log");

  const std::unique_ptr<TUniGUIServerModule> module = Registrations().server_module();
  module->UniGUIServerModuleBeforeInit();
  module->UniGUIServerModuleCreate();
  prepare();
  {
    const WebServerOptions options = ConfiguredOptions(*module);
    const WebServer server(options);
    Announce(options.http, server.port());
    // The stop signals wait, blocked, until it is done.
    if (serving) serving();
    int signal = 0;
    sigwait(&stop_signals, &signal);
    module->UniGUIServerModuleBeforeShutdown();
  }
  Log("Stopped");
}

}  // namespace

int RunServerProgram(std::span<char* const> arguments, const StartUpStep& prepare,
                     const StartUpStep& serving) {
  const bool has_root = arguments.size() == 3 && std::string_view(arguments[1]) == "--root";
  if (!has_root && arguments.size() > 1) {
    fmt::print(stderr,
               "Usage: {} [--root DIR]\nServes from the start folder DIR, by default the current one.\n",
               arguments[0]);
    return kUsageStatus;
  }
  int status = EXIT_SUCCESS;
  try {
    SetStartFolder(has_root ? arguments[2] : ".");
    Serve(prepare, serving);
  } catch (const std::exception& error) {
    ReportToOperator(error.what());
    status = EXIT_FAILURE;
  }
  FlushLog();
  return status;
}

std::string StartUpSetting(std::string_view key, std::string_view fallback) {
  try {
    return Setting(key, fallback);
  } catch (const EFOpenError&) {
    return std::string(fallback);
  }
}

int PositiveStartUpSetting(std::string_view key, int fallback) {
  return PositiveNumberOr(StartUpSetting(key), fallback);
}

std::string ListenAddressProblem(std::string_view value) {
  const std::string address(value);
  in6_addr bytes;
  const bool numeric =
      inet_pton(AF_INET, address.c_str(), &bytes) == 1 || inet_pton(AF_INET6, address.c_str(), &bytes) == 1;
  return value.empty() || numeric ? "" : "it is no IP address, such as 127.0.0.1, 0.0.0.0 or ::";
}

}  // namespace korvel
