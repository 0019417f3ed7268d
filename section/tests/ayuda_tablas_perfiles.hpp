#pragma once
// One row of a rolled-profile table of the program folder (data/DatosPerfiles/<tabla>, written by
// section/herramientas/genera_perfiles.py), found by its designation and read by the names of the
// table's "Columnas:" line: "designacion (<N - 1> caracteres) G h b tw tf r ..." (the units are
// the tables': mm, cm2, cm3, cm4, Iw in 10^3 cm6). A value that is not a number ("-") reads NaN;
// a designation or a column the table does not hold is a test failure, read as NaN.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "section/seccion.hpp"

namespace prueba_perfiles {

class FilaPerfil {
 public:
  FilaPerfil(const std::string& tabla, const std::string& designacion) {
    std::ifstream f(std::filesystem::path(RAIZ_FUENTES) / "data" / "DatosPerfiles" / tabla);
    std::vector<std::string> columnas;
    std::size_t ancho = 0;
    for (std::string l; std::getline(f, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.rfind("Columnas:", 0) == 0) {
        ancho = std::stoul(l.substr(l.find('(') + 1));
        std::istringstream campos(l.substr(l.find(')') + 1));
        for (std::string x; campos >> x;) columnas.push_back(x);
        continue;
      }
      if (ancho == 0 || l.size() <= ancho) continue;
      std::string nombre = l.substr(0, ancho);
      nombre.erase(nombre.find_last_not_of(' ') + 1);
      if (nombre != designacion) continue;
      std::istringstream campos(l.substr(ancho));
      for (std::size_t i = 0; i < columnas.size(); ++i) {
        std::string x;
        campos >> x;
        double v = std::nan("");
        const auto [fin, error] = std::from_chars(x.data(), x.data() + x.size(), v);
        valores_[columnas[i]] = error == std::errc() && fin == x.data() + x.size() ? v : NAN;
      }
    }
    EXPECT_FALSE(valores_.empty()) << designacion << " no está en " << tabla;
  }

  double operator[](const std::string& columna) const {
    const auto i = valores_.find(columna);
    if (i != valores_.end()) return i->second;
    ADD_FAILURE() << "sin columna " << columna;
    return NAN;
  }

 private:
  std::map<std::string, double> valores_;
};

// The catalogue IPE 300 of the steel `acero` written as "IPE300.SEC" in the folder `secciones`,
// with its plate version in its "Auxiliar", its laws read from `materiales` (both folders in the
// host's form, ending in its separator).
inline void escribe_ipe300_catalogo(const std::string& secciones, const std::string& materiales,
                                    const std::string& acero) {
  const FilaPerfil f("IPE.TXT", "IPE 300");
  const double tw = f["tw"] / 1000, r = f["r"] / 1000;
  TSeccion perfil;
  perfil.carpeta_seccion = secciones;
  perfil.materiales.carpeta = materiales;
  perfil.CreaPerfilMetalico("IPE 300", acero, f["h"], f["b"], f["tw"], f["tf"], f["r"], f["d"], 0,
                            0);
  perfil.datos.nombre = "IPE300";
  perfil.nombre_archivo = "IPE300.SEC";
  perfil.EscribeSeccionGolt(false, false);
  perfil.CreaSeccionCortante(1, "-V", -(tw / 2 + r), tw / 2 + r, f["tf"] / 1000, f["b"] / 1000, tw,
                             f["h"] / 1000, r, f["d"] / 1000, false);
}

}  // namespace prueba_perfiles
