// The spelling "JVMHandler.h" of earlier hosts: the header is <brewgate/JVMHandler.h>.
#include <brewgate/JVMHandler.h>
