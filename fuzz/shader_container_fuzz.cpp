// libFuzzer target: the shader container reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "formats/shader_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  formats::ShaderContainer container;
  if (formats::readShaderContainer({data, size}, container)) {
    // The program span must lie inside the input.
    if (container.program.data() < data || container.program.data() + container.program.size() > data + size)
      __builtin_trap();
  }
  return 0;
}
