#include "framework/runtime/runtime.h"
#include "shell/startup.h"

int main(int argc, char* argv[], char* envp[]) {
    namespace runtime = framework::runtime;
    runtime::Initialise(argc, argv, envp);
    runtime::RunInitialisers(lomvera::kClassInitialisers);
    lomvera::_Main();
    // Whatever _Main leaves behind, the finalisers and the runtime exit run.
    runtime::RunFinalisers();
    return runtime::Exit();
}
