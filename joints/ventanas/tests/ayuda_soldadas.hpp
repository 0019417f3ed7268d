#pragma once
// The forces table of the welded-joint frame as a test fills it: one record of N [kN], My [kN m]
// and Vz [kN], typed as texts.

#include <string>

#include "ui/dataset.hpp"

namespace prueba_soldadas {

inline void fuerzas(ui::DataSet& t, const std::string& n, const std::string& my,
                    const std::string& vz) {
  t.CheckBrowseMode();
  t.EmptyDataSet();
  t.Append();
  t.FieldByName("Nsd [kN]").SetAsString(n);
  t.FieldByName("My,Sd [kNm]").SetAsString(my);
  t.FieldByName("Vz,Sd [kN]").SetAsString(vz);
  t.Post();
}

}  // namespace prueba_soldadas
