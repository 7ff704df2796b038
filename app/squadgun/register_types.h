#pragma once
namespace squadgun {
// Makes every component type of every layer known to data files and the automation protocol.
void registerAllTypes();
}
