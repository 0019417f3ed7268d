// Rows of the settings files: the DXF settings (".had") through the settings store's load and
// save, and the ini settings files through the ini reader and writer.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ini.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"

namespace ida_vuelta {

namespace {

// Every field of the DXF settings store: the value fields of each block (a check box as 1 or 0)
// and the lines of the Allplan header.
Campos campos_ajustes_dxf() {
  Campos c;
  for (const BloqueHad& b : bloques_had())
    for (const std::string& campo : b.campos) {
      const std::string nombre = b.clave + " " + campo;
      if (campo.rfind("CheckBox", 0) == 0)
        anade(c, nombre, AjustesDXF.Marcada(std::stoi(campo.substr(8))) ? 1.0 : 0.0);
      else
        anade_texto(c, nombre, AjustesDXF.Texto(campo));
    }
  for (std::size_t i = 0; i < AjustesDXF.Memo1.size(); ++i)
    anade_texto(c, "Allplan " + std::to_string(i + 1), AjustesDXF.Memo1[i]);
  return c;
}

// The sections and keys of an ini file, in file order, as the ini reader finds them (a line
// "[name]" opens a section; "key=value" outside comments gives a key); with the values the ini
// reader gives for them.
struct ClaveIni {
  std::string seccion, clave, valor;
};
std::vector<ClaveIni> IniLeido;

Campos lee_ini_completo(const std::string& archivo) {
  IniLeido.clear();
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) return {};
  std::string seccion;
  std::vector<std::pair<std::string, std::string>> claves;
  while (!f.fin_archivo()) {
    const std::string l = recorta(f.lee_linea());
    if (l.empty() || l[0] == ';') continue;
    if (l[0] == '[') {
      const auto cierre = l.find(']');
      seccion = recorta(l.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1));
      continue;
    }
    const auto igual = l.find('=');
    if (igual != std::string::npos) claves.emplace_back(seccion, recorta(l.substr(0, igual)));
  }
  f.cierra();
  Campos c;
  for (const auto& [s, k] : claves) {
    IniLeido.push_back({s, k, lee_valor_ini(archivo, s, k)});
    anade_texto(c, "[" + s + "] " + k, IniLeido.back().valor);
  }
  return c;
}

void escribe_ini_completo(const std::string& archivo) {
  for (const ClaveIni& k : IniLeido)
    ASSERT_TRUE(escribe_valor_ini(archivo, k.seccion, k.clave, k.valor)) << k.clave;
}

const RegistroFilasIdaVuelta registro_filas_ajustes({
    Fila{.nombre = "AjustesDXF",
         .clase = "ajustes DXF (.had)",
         .archivo = "formato.had",
         .origen = "data/formato.had",
         .lee = [](const std::string& a) {
           AjustesDXF.Carga(a);
           return campos_ajustes_dxf();
         },
         .escribe = [](const std::string& a) { AjustesDXF.Guarda(a); },
         .reinicia = [] { reinicia_ajustes_dxf(); }},
    Fila{.nombre = "AjustesIni",
         .clase = "ajustes ini (estilos del informe)",
         .archivo = "Estilos_Memoria_RUD.ini",
         .origen = "data/Estilos_Memoria_RUD.ini",
         .lee = lee_ini_completo,
         .escribe = escribe_ini_completo},
});

}  // namespace

}  // namespace ida_vuelta
