#include "dxf/entidades_dxf.hpp"

#include <array>
#include <limits>

#include "common/errores.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/grupos_dxf.hpp"

namespace {

constexpr std::int32_t kContadorInicial = 100000;

// A logical layer and the settings field that chooses its slot, in the order they are tried.
struct CapaLogica {
  const char* nombre;
  const char* selector;
};

constexpr std::array<CapaLogica, 8> kCapasLogicas = {{
    {"CONTORNO", "ComboBox1"},
    {"CONTORNO OCULTO", "ComboBox2"},
    {"EJES", "ComboBox3"},
    {"COTAS", "ComboBox4"},
    {"NOTAS", "ComboBox5"},
    {"CUADROS(LINEAS)", "ComboBox6"},
    {"CUADROS(TEXTO)", "ComboBox7"},
    {"NEOPRENOS", "ComboBox8"},
}};

// Each row is tried on the current name, so a mapped name that is itself a logical name further
// down is mapped again. A slot text other than "Layer 0" … "Layer 7" leaves the name as it is.
void mapea_capa(std::string& capa) {
  for (const CapaLogica& c : kCapasLogicas) {
    if (capa != c.nombre) continue;
    const std::string& slot = AjustesDXF.Texto(c.selector);
    for (int k = 0; k < 8; ++k) {
      if (slot == "Layer " + std::to_string(k)) {
        capa = AjustesDXF.Texto("Label" + std::to_string(445 + k));
        break;
      }
    }
  }
}

std::string fijo(double valor) { return real_fijo_dxf(valor, 4); }

// The next handle, the layer mapping, then the lines every entity begins with.
void comienza_entidad(TArchivoTexto& f, const std::string& tipo, Reg_AtribDXF& atrib) {
  if (ContadorEntidadesDXF == std::numeric_limits<std::int32_t>::max()) {
    throw ErrorCalculo("Desbordamiento de entero");
  }
  ++ContadorEntidadesDXF;
  mapea_capa(atrib.Capa);
  escribe_grupo_dxf(f, "  0", tipo);
  escribe_grupo_dxf(f, "  5", std::to_string(ContadorEntidadesDXF));
  escribe_grupo_dxf(f, "  8", atrib.Capa);
  if (atrib.Entero2 != 0) escribe_grupo_dxf(f, "  62", std::to_string(atrib.Entero2));
}

void escribe_centro(TArchivoTexto& f, double x, double y, double z) {
  escribe_grupo_dxf(f, " 10", fijo(x));
  escribe_grupo_dxf(f, " 20", fijo(y));
  escribe_grupo_dxf(f, " 30", fijo(z));
}

}  // namespace

std::int32_t ContadorEntidadesDXF = kContadorInicial;
Reg_AtribDXF AtributosDXF;

void reinicia_contador_entidades_dxf() { ContadorEntidadesDXF = kContadorInicial; }

void escribe_texto_dxf(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
                       double y) {
  comienza_entidad(f, "TEXT", atrib);
  escribe_grupo_dxf(f, " 10", fijo(x));
  escribe_grupo_dxf(f, " 20", fijo(y));
  escribe_grupo_dxf(f, " 30", "0");
  escribe_grupo_dxf(f, " 40", real_cientifico_dxf(atrib.AlturaTexto));
  escribe_grupo_dxf(f, "  1", texto);
  escribe_grupo_dxf(f, "  7", "TOLVEX");
  escribe_grupo_dxf(f, " 50", real_cientifico_dxf(atrib.AnguloTexto));
}

void escribe_linea_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double z1,
                       double x2, double y2, double z2) {
  comienza_entidad(f, "LINE", atrib);
  escribe_centro(f, x1, y1, z1);
  escribe_grupo_dxf(f, " 11", fijo(x2));
  escribe_grupo_dxf(f, " 21", fijo(y2));
  escribe_grupo_dxf(f, " 31", fijo(z2));
}

void escribe_circulo_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                         double radio) {
  comienza_entidad(f, "CIRCLE", atrib);
  escribe_centro(f, x, y, z);
  escribe_grupo_dxf(f, " 40", fijo(radio));
}

void escribe_arco_dxf(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                      double radio, double angulo_inicio, double angulo_fin) {
  comienza_entidad(f, "ARC", atrib);
  escribe_centro(f, x, y, z);
  escribe_grupo_dxf(f, " 40", fijo(radio));
  escribe_grupo_dxf(f, " 50", fijo(angulo_inicio));
  escribe_grupo_dxf(f, " 51", fijo(angulo_fin));
}

void escribe_arco_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z) {
  std::string l = "ARC ";
  for (double v : {x, y, z, atrib.Radio, atrib.AnguloInicio, atrib.AnguloFin}) l += fijo(v) + ",";
  for (std::int32_t e : {atrib.Entero1, atrib.Entero2, atrib.Entero3, atrib.Entero4, atrib.Entero5,
                         atrib.Entero6, atrib.Entero7, atrib.Entero8}) {
    l += std::to_string(e) + ",";
  }
  l.pop_back();
  f.escribe_linea(l);
}
