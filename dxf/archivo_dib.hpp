#pragma once
// DXF output in the AutoCAD 2000 style: entity writers that write an owner handle and subclass
// markers, and TArchivoDib, a drawing built from a head and a tail template of the program folder
// with entities appended between them.
//
// Conventions of every writer: the file is already open for writing; each entity is built in the
// suite's one entity model and written by its one writer (entidad_dxf.hpp) in the format
// kFormatoDxfSubclases: each group code ("  0", " 10", "330" ...: right-aligned in three
// characters) and each value is one line, reals have 5 decimals in the fixed form; the entity's
// handle is the caller's counter written in decimal, and the counter grows by one after the entity.
// Entities are owned by the model-space block record "1F" (vertices and the end marker of a 3D
// polyline by their polyline). A colour of SIN_COLOR_DXF writes no group 62.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "dxf/entidad_dxf.hpp"

// The colour value that suppresses the colour group.
constexpr int SIN_COLOR_DXF = -987654321;

// Circle; line style 2 writes the dashed line type "TRAZOS" (with its scale 0.1), any other one
// "CONTINUOUS".
void escribe_circulo_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x, double y,
                              double z, double radio, const std::string& capa, int& handle);
// Text at (x, y, z) (also its alignment point), rotation in degrees, with its horizontal (72)
// and vertical (73) justification.
void escribe_texto_dxf_acdb(TArchivoTexto& f, const std::string& texto, int color, double x,
                            double y, double z, double rotacion, double altura,
                            const std::string& capa, const std::string& estilo, int& handle,
                            int justificacion_h, int justificacion_v);
// Line from (x1, y1, z1) to (x2, y2, z2); line style 2 writes "TRAZOS" and 3 "CONTINUOUS", both
// with the line-type scale 0.1, any other one "CONTINUOUS" without scale.
void escribe_linea_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x1, double y1,
                            double z1, double x2, double y2, double z2, const std::string& capa,
                            int& handle);
// The entity that escribe_linea_dxf_acdb writes, with `handle` as its handle.
EntidadDxf entidad_linea_dxf_acdb(int color, int estilo_linea, double x1, double y1, double z1,
                                  double x2, double y2, double z2, const std::string& capa,
                                  int handle);
// Aligned dimension from (x1, y1, z1) to (x2, y2, z2) with the dimension line at `distancia`. An
// empty text writes no group 1; a rotation of -99 is written as 0. It names its geometry block
// "*D<handle>", which TArchivoDib::CierraDXF adds to the drawing's head.
void escribe_cota_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa, double x1,
                           double y1, double z1, double x2, double y2, double z2, double distancia,
                           const std::string& estilo_cota, const std::string& texto,
                           double rotacion_texto, int& handle);
// Head of a 3D polyline; `handle_polilinea` receives its handle (the counter before the write).
void escribe_polilinea_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa,
                                const std::string& tipo_linea, int& handle, int& handle_polilinea);
// One vertex of a 3D polyline, owned by the polyline.
void escribe_vertice_dxf_acdb(TArchivoTexto& f, int handle_polilinea, const std::string& capa,
                              double x, double y, double z, int& handle);
// End marker of a 3D polyline.
void escribe_seqend_dxf_acdb(TArchivoTexto& f, const std::string& capa, int& handle,
                             int handle_polilinea);
// Head of a light-weight polyline of `num_vertices` vertices.
void escribe_lwpolilinea_dxf_acdb(TArchivoTexto& f, int num_vertices, int color,
                                  const std::string& capa, const std::string& tipo_linea,
                                  int& handle, int& handle_polilinea);
// One vertex of a light-weight polyline (x, y, bulge). Advances the counter although the vertex
// carries no handle.
void escribe_vertice_lw_dxf_acdb(TArchivoTexto& f, double x, double y, double bulge, int& handle);

// A DXF drawing file: AbreDXF writes the head template and opens the entities section, each
// drawing operation appends its entity and closes the file, CierraDXF writes the tail template
// and gives every dimension its geometry block (block record and block in the head: extension
// lines, dimension line and text), so that a reader's audit keeps the dimensions as written.
// The drawing operations act only when Tipo begins with "DXF" (in any case).
//
// Failures: a file that cannot be opened is reported once by the file helpers' message and the
// request ends there (a halt, so that no second message follows). AbreDXF reads both templates
// before it creates the drawing, so a missing template leaves no drawing and keeps an older one.
// Once the drawing exists, a failure to open it, write it or read the tail removes it: no half
// drawing stays behind. An operation that refuses its arguments before writing (arrays shorter
// than x) leaves the drawing as it was.
class TArchivoDib {
 public:
  std::string NombreArchivo;      // the DXF file being written
  std::string PlantillaCabecera;  // CarpetaPrograma + "\RUdCab.DXF", set by AbreDXF
  std::string PlantillaFinal;     // CarpetaPrograma + "\RUdFinal.DXF", set by AbreDXF
  std::string Tipo;               // output type: "DXF"

  void AbreDXF();
  // With `tres_d` a 3D polyline through (x, y, z = tercero); without it a light-weight polyline
  // with `tercero` as the bulges.
  void DibujaPolilinea(const TReales& x, const TReales& y, const TReales& tercero, int color,
                       const std::string& tipo_linea, const std::string& capa, int& handle,
                       bool tres_d);
  // Light-weight polyline; an empty `bulges` gives straight segments.
  void DibujaPolilineaLW(const TReales& x, const TReales& y, const TReales& bulges, int color,
                         const std::string& tipo_linea, const std::string& capa, int& handle);
  // Circle, always with a continuous line (the line type is not used).
  void DibujaCirculo(int color, const std::string& tipo_linea, const std::string& capa,
                     int& handle, double x, double y, double z, double radio);
  // Aligned dimension (the line type is not used).
  void DibujaCota(int color, const std::string& tipo_linea, double x1, double y1, double z1,
                  double x2, double y2, double z2, double distancia, const std::string& capa,
                  const std::string& estilo_cota, int& handle, const std::string& texto,
                  double rotacion);
  void CierraDXF();

 private:
  bool es_dxf() const;
};
