// The spelling "Brewgate.h" of earlier hosts: the header is <brewgate/Brewgate.h>.
#include <brewgate/Brewgate.h>
