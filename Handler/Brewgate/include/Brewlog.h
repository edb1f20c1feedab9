// The spelling "Brewlog.h" of earlier hosts: the header is <brewgate/Brewlog.h>.
#include <brewgate/Brewlog.h>
