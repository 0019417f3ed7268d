// Default sections of the program folder: three rolled profiles and their plate sections, built
// with the profile builder, written with the handbook's section writer.

#include "section/secciones_defecto.hpp"

#include <system_error>

#include "common/ruta.hpp"
#include "section/seccion.hpp"

namespace {

struct PerfilDefecto {
  const char* nombre;       // file name without ".SEC"
  const char* designacion;  // catalogue designation
  double h, b, tw, tf, r, d;  // mm; d the straight depth of the web
};

// Parallel-flange I and H profiles (family 0 of the profile builder).
constexpr PerfilDefecto kPerfiles[] = {
    {"SEC0", "IPE 200", 200.0, 100.0, 5.6, 8.5, 12.0, 159.0},
    {"PilarTipo", "HEB 200", 200.0, 200.0, 9.0, 15.0, 18.0, 134.0},
    {"DintelTipo", "IPE 300", 300.0, 150.0, 7.1, 10.7, 15.0, 248.6},
};

constexpr const char* kMaterial = "S-275";

}  // namespace

const std::vector<std::string>& nombres_secciones_defecto() {
  static const std::vector<std::string> nombres = [] {
    std::vector<std::string> r;
    for (const auto& p : kPerfiles) r.push_back(std::string(p.nombre) + ".SEC");
    for (const auto& p : kPerfiles) r.push_back(std::string(p.nombre) + "-V.SEC");
    return r;
  }();
  return nombres;
}

void escribe_secciones_defecto(const std::filesystem::path& destino) {
  namespace fs = std::filesystem;
  fs::create_directories(destino);
  const fs::path trabajo = destino / ".secciones_en_curso";
  fs::remove_all(trabajo);
  fs::create_directories(trabajo / "Materiales");
  fs::create_directories(trabajo / "Secciones" / "Auxiliar");

  // The law is only needed to build the profile; the files keep its name alone.
  {
    TMateriales m;
    m.carpeta = ruta_sistema(trabajo / "Materiales");
    m.leyes[1].nombre = kMaterial;
    m.DefineAceroElastoplastico(1, true, 210000.0, 275.0);
    m.EscribeMaterial(1);
  }

  for (const auto& p : kPerfiles) {
    TSeccion s;
    s.materiales.archivo_log.clear();  // no log of the header searches
    s.materiales.carpeta = ruta_sistema(trabajo / "Materiales");
    s.carpeta_seccion = ruta_sistema(trabajo / "Secciones") + "\\";
    s.CreaPerfilMetalico(p.designacion, kMaterial, p.h, p.b, p.tw, p.tf, p.r, p.d, 0.0, 0);
    s.datos.nombre = p.nombre;
    s.nombre_archivo = std::string(p.nombre) + ".SEC";
    s.EscribeSeccionGolt(false, false);

    // Web strip between the roots of the fillets, as the main window cuts a rolled I profile.
    const double tw = p.tw / 1000, r = p.r / 1000;
    s.CreaSeccionCortante(1, "-V", -(tw / 2 + r), tw / 2 + r, p.tf / 1000, p.b / 1000, tw,
                          p.h / 1000, r, p.d / 1000, false);
  }

  for (const auto& p : kPerfiles) {
    const std::string seccion = std::string(p.nombre) + ".SEC";
    const std::string cortante = std::string(p.nombre) + "-V.SEC";
    fs::copy_file(trabajo / "Secciones" / seccion, destino / seccion,
                  fs::copy_options::overwrite_existing);
    fs::copy_file(trabajo / "Secciones" / "Auxiliar" / cortante, destino / cortante,
                  fs::copy_options::overwrite_existing);
  }
  std::error_code ec;
  fs::remove_all(trabajo, ec);  // a leftover scratch folder harms nothing
}
