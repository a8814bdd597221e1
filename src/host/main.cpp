/*
 * Passes the command line on to the host and returns its result as the exit code.
 */
#include "host/desktop_host.h"

int main(int argc, char** argv) {
    return host::Main(argc, argv);
}
