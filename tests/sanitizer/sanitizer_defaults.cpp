// Built into every sanitized program, so the options hold however it is run
// (CTest, the gallery by hand, a debugger).
//
// intercept_tls_get_addr=0: GCC 12's LeakSanitizer reads the dynamic TLS
// blocks through its __tls_get_addr hook and, depending on where malloc put a
// block, mistakes it for the layout of a glibc older than 2.25; the leak
// check at exit then dies with "Tracer caught signal 11". Without the hook
// LSan still scans every thread's static TLS and stacks, so real leaks are
// still found (the leak_canary test proves it).
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
