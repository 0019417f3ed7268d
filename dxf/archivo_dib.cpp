#include "dxf/archivo_dib.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "dxf/grupos_dxf.hpp"

namespace {

// One group: its code right-aligned in three characters, then its value, each on its own line.
void grupo(TArchivoTexto& f, int codigo, const std::string& valor) {
  escribe_grupo_dxf(f, formatea_fijo(codigo, 0, 3), valor);
}

void grupo_real(TArchivoTexto& f, int codigo, double valor) {
  grupo(f, codigo, real_fijo_dxf(valor, 5));
}

void grupo_entero(TArchivoTexto& f, int codigo, int valor) {
  grupo(f, codigo, std::to_string(valor));
}

void grupo_color(TArchivoTexto& f, int color) {
  if (color != SIN_COLOR_DXF) grupo_entero(f, 62, color);
}

// A point: its x, y and z under `codigo`, `codigo` + 10 and `codigo` + 20 (10/20/30, 11/21/31 ...).
void grupo_punto(TArchivoTexto& f, int codigo, double x, double y, double z) {
  grupo_real(f, codigo, x);
  grupo_real(f, codigo + 10, y);
  grupo_real(f, codigo + 20, z);
}

// The line type, with the line-type scale 0.1 when `con_escala`.
void grupo_tipo_linea(TArchivoTexto& f, const char* tipo, bool con_escala) {
  grupo(f, 6, tipo);
  if (con_escala) grupo(f, 48, "0.1");
}

// Entity type, handle, owner, the common subclass and the layer.
void cabecera_entidad(TArchivoTexto& f, const std::string& tipo, int handle,
                      const std::string& propietario, const std::string& capa) {
  grupo(f, 0, tipo);
  grupo_entero(f, 5, handle);
  grupo(f, 330, propietario);
  grupo(f, 100, "AcDbEntity");
  grupo(f, 8, capa);
}

const std::string kModelo = "1F";  // model-space block record of the templates

// Every line of a template. One that cannot be opened ends the request after the opener's message.
std::vector<std::string> lee_plantilla(const std::string& ruta) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) detiene_programa();
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  return lineas;
}

// Opens the drawing for appending; a drawing that cannot be opened is removed (it can no longer
// be completed) and the request ends after the opener's message.
void abre_dibujo(TArchivoTexto& f, const std::string& dibujo) {
  abre_anadir(f, dibujo);
  if (f.abierto()) return;
  borra_fichero(dibujo);
  detiene_programa();
}

// Appends what `escribe` writes to the drawing and closes it; a failed write removes the drawing
// (escribe_o_descarta).
template <class Escritura>
void anade_al_dibujo(const std::string& dibujo, Escritura escribe) {
  TArchivoTexto f;
  abre_dibujo(f, dibujo);
  escribe_o_descarta(dibujo, f, [&] {
    escribe(f);
    f.cierra();
  });
}

}  // namespace

void escribe_circulo_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x, double y,
                              double z, double radio, const std::string& capa, int& handle) {
  cabecera_entidad(f, "CIRCLE", handle, kModelo, capa);
  grupo_tipo_linea(f, estilo_linea == 2 ? "TRAZOS" : "CONTINUOUS", estilo_linea == 2);
  grupo_color(f, color);
  grupo(f, 100, "AcDbCircle");
  grupo_punto(f, 10, x, y, z);
  grupo_real(f, 40, radio);
  ++handle;
}

void escribe_texto_dxf_acdb(TArchivoTexto& f, const std::string& texto, int color, double x,
                            double y, double z, double rotacion, double altura,
                            const std::string& capa, const std::string& estilo, int& handle,
                            int justificacion_h, int justificacion_v) {
  cabecera_entidad(f, "TEXT", handle, kModelo, capa);
  grupo_color(f, color);
  grupo(f, 100, "AcDbText");
  grupo_punto(f, 10, x, y, z);
  grupo_real(f, 40, altura);
  grupo(f, 1, texto);
  grupo_real(f, 50, rotacion);
  grupo(f, 7, estilo);
  grupo_entero(f, 72, justificacion_h);
  grupo_punto(f, 11, x, y, z);
  grupo(f, 100, "AcDbText");
  grupo_entero(f, 73, justificacion_v);
  ++handle;
}

void escribe_linea_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x1, double y1,
                            double z1, double x2, double y2, double z2, const std::string& capa,
                            int& handle) {
  cabecera_entidad(f, "LINE", handle, kModelo, capa);
  grupo_tipo_linea(f, estilo_linea == 2 ? "TRAZOS" : "CONTINUOUS",
                   estilo_linea == 2 || estilo_linea == 3);
  grupo_color(f, color);
  grupo(f, 100, "AcDbLine");
  grupo_punto(f, 10, x1, y1, z1);
  grupo_punto(f, 11, x2, y2, z2);
  ++handle;
}

void escribe_cota_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa, double x1,
                           double y1, double z1, double x2, double y2, double z2, double distancia,
                           const std::string& estilo_cota, const std::string& texto,
                           double rotacion_texto, int& handle) {
  const double angulo = angulo_vector(x2 - x1, y2 - y1);
  double xd, yd, xt, yt;
  if (std::fabs(x1 - x2) < 1e-5) {
    xd = x1 + distancia;
    yd = (y1 + y2) / 2.0;
    xt = xd;
    yt = y2;
  } else {
    xd = (x1 + x2) / 2.0 - distancia * std::sin(angulo);
    yd = (y1 + y2) / 2.0 + distancia * std::cos(angulo);
    xt = xd;
    yt = yd;
  }
  cabecera_entidad(f, "DIMENSION", handle, kModelo, capa);
  grupo_color(f, color);
  grupo(f, 100, "AcDbDimension");
  grupo_punto(f, 10, xd, yd, z1);
  grupo_punto(f, 11, xt, yt, z1);
  grupo(f, 70, "1");
  grupo(f, 71, "5");
  grupo(f, 3, estilo_cota);
  if (!texto.empty()) grupo(f, 1, texto);
  grupo_real(f, 53, rotacion_texto == -99.0 ? 0.0 : rotacion_texto);
  grupo(f, 100, "AcDbAlignedDimension");
  grupo_punto(f, 13, x1, y1, z1);
  grupo_punto(f, 14, x2, y2, z2);
  grupo_real(f, 50, angulo * 180.0 / std::numbers::pi);
  ++handle;
}

void escribe_polilinea_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa,
                                const std::string& tipo_linea, int& handle, int& handle_polilinea) {
  handle_polilinea = handle;
  cabecera_entidad(f, "POLYLINE", handle, kModelo, capa);
  grupo(f, 6, tipo_linea);
  grupo_color(f, color);
  grupo(f, 100, "AcDb3dPolyline");
  grupo_punto(f, 10, 0.0, 0.0, 0.0);
  grupo(f, 70, "8");
  ++handle;
}

void escribe_vertice_dxf_acdb(TArchivoTexto& f, int handle_polilinea, const std::string& capa,
                              double x, double y, double z, int& handle) {
  cabecera_entidad(f, "VERTEX", handle, std::to_string(handle_polilinea), capa);
  grupo(f, 100, "AcDbVertex");
  grupo(f, 100, "AcDb3dPolylineVertex");
  grupo_punto(f, 10, x, y, z);
  grupo(f, 70, "32");
  ++handle;
}

void escribe_seqend_dxf_acdb(TArchivoTexto& f, const std::string& capa, int& handle,
                             int handle_polilinea) {
  cabecera_entidad(f, "SEQEND", handle, std::to_string(handle_polilinea), capa);
  ++handle;
}

void escribe_lwpolilinea_dxf_acdb(TArchivoTexto& f, int num_vertices, int color,
                                  const std::string& capa, const std::string& tipo_linea,
                                  int& handle, int& handle_polilinea) {
  handle_polilinea = handle;
  cabecera_entidad(f, "LWPOLYLINE", handle, kModelo, capa);
  grupo(f, 6, tipo_linea);
  grupo_color(f, color);
  grupo(f, 100, "AcDbPolyline");
  grupo_entero(f, 90, num_vertices);
  grupo(f, 70, "0");
  ++handle;
}

void escribe_vertice_lw_dxf_acdb(TArchivoTexto& f, double x, double y, double bulge, int& handle) {
  grupo_real(f, 10, x);
  grupo_real(f, 20, y);
  grupo_real(f, 42, bulge);
  ++handle;
}

// ---------------------------------------------------------------------------------------------

bool TArchivoDib::es_dxf() const {
  if (Tipo.size() < 3) return false;
  for (int i = 0; i < 3; ++i) {
    const char c = Tipo[static_cast<std::size_t>(i)];
    const char esperado = "DXF"[i];
    if (c != esperado && c != esperado - 'A' + 'a') return false;
  }
  return true;
}

void TArchivoDib::AbreDXF() {
  PlantillaCabecera = CarpetaPrograma + "\\RUdCab.DXF";
  PlantillaFinal = CarpetaPrograma + "\\RUdFinal.DXF";
  // Both templates are read before the drawing is created: a missing one leaves the file as it
  // was (no empty drawing, an older drawing kept).
  const std::vector<std::string> cabecera = lee_plantilla(PlantillaCabecera);
  lee_plantilla(PlantillaFinal);
  TArchivoTexto salida;
  crea_archivo(salida, NombreArchivo);
  if (!salida.abierto()) detiene_programa();
  escribe_o_descarta(NombreArchivo, salida, [&] {
    for (const std::string& linea : cabecera) salida.escribe_linea(linea);
    salida.escribe_linea("ENTITIES");
    salida.cierra();
  });
}

void TArchivoDib::DibujaPolilinea(const TReales& x, const TReales& y, const TReales& tercero,
                                  int color, const std::string& tipo_linea,
                                  const std::string& capa, int& handle, bool tres_d) {
  if (!es_dxf()) return;
  if (!tres_d) {
    DibujaPolilineaLW(x, y, tercero, color, tipo_linea, capa, handle);
    return;
  }
  const int n = x.longitud();
  // Arrays shorter than x end the request before anything is written.
  if (n > 0) {
    (void)y[n - 1];
    (void)tercero[n - 1];
  }
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    int handle_polilinea = 0;
    escribe_polilinea_dxf_acdb(f, color, capa, tipo_linea, handle, handle_polilinea);
    for (int i = 0; i < n; ++i)
      escribe_vertice_dxf_acdb(f, handle_polilinea, capa, x[i], y[i], tercero[i], handle);
    escribe_seqend_dxf_acdb(f, capa, handle, handle_polilinea);
  });
}

void TArchivoDib::DibujaPolilineaLW(const TReales& x, const TReales& y, const TReales& bulges,
                                    int color, const std::string& tipo_linea,
                                    const std::string& capa, int& handle) {
  if (!es_dxf()) return;
  const int n = x.longitud();
  const bool con_bulges = !bulges.empty();
  if (n > 0) {
    (void)y[n - 1];
    if (con_bulges) (void)bulges[n - 1];
  }
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    int handle_polilinea = 0;
    escribe_lwpolilinea_dxf_acdb(f, n, color, capa, tipo_linea, handle, handle_polilinea);
    for (int i = 0; i < n; ++i)
      escribe_vertice_lw_dxf_acdb(f, x[i], y[i], con_bulges ? bulges[i] : 0.0, handle);
  });
}

void TArchivoDib::DibujaCirculo(int color, const std::string& /*tipo_linea*/,
                                const std::string& capa, int& handle, double x, double y,
                                double z, double radio) {
  if (!es_dxf()) return;
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    escribe_circulo_dxf_acdb(f, color, 1, x, y, z, radio, capa, handle);
  });
}

void TArchivoDib::DibujaCota(int color, const std::string& /*tipo_linea*/, double x1, double y1,
                             double z1, double x2, double y2, double z2, double distancia,
                             const std::string& capa, const std::string& estilo_cota, int& handle,
                             const std::string& texto, double rotacion) {
  if (!es_dxf()) return;
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    escribe_cota_dxf_acdb(f, color, capa, x1, y1, z1, x2, y2, z2, distancia, estilo_cota, texto,
                          rotacion, handle);
  });
}

void TArchivoDib::CierraDXF() {
  if (!existe_archivo(NombreArchivo)) return;
  // A drawing that cannot be given its tail is not a drawing: it goes, after the message.
  std::vector<std::string> final;
  try {
    final = lee_plantilla(PlantillaFinal);
  } catch (const ErrorPeticion&) {
    borra_fichero(NombreArchivo);
    throw;
  }
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& salida) {
    for (const std::string& linea : final) salida.escribe_linea(linea);
  });
}
