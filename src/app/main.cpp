/*
 * Hands the command line to `app_main`, whose result becomes the exit status.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  return kb::app_main(argc, argv);
}
