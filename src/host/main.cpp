#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Norvane FPV, a first-person-view quadcopter game."};
    app.set_version_flag("--version", "Norvane FPV " NORVANE_VERSION);
    CLI11_PARSE(app, argc, argv);
}
