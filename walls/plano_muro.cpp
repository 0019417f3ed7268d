/*
 * Builds one wall's drawing by appending text to a single open DXF file. The order of the calls is
 * the order of the finished file, so everything that draws entities must run between the section
 * name and the tail template. Project paths come from globals, not from the parameters.
 */
#include "walls/plano_muro.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "walls/dxf_muros.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/listados_ejes_muros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

void genera_dxf_muro(int n, bool eje_superior, const AvisoTexto& registro, const AvisoTexto& estado,
                     bool escalonado, const std::string& descripcion_obra,
                     const OpcionesDibujoMuros& opciones) {
  TArchivoTexto dxf;
  crea_archivo_zir(dxf, nombre_archivo_muro(n, "M.DXF"));
  vuelca_fichero_en_texto(dxf, CarpetaPrograma + "\\RUdCab.DXF");
  // The section's name is written here, so the head template has to stop just before it.
  dxf.escribe_linea("ENTITIES");
  if (registro) registro("Generando Alzado de Muro en DXF");
  dibuja_alzado_muro(n, dxf, ArchivoDatos, registro, escalonado, eje_superior, opciones);
  dibuja_planta_muro(n, dxf, ArchivoDatos, opciones);
  genera_ejes_asociados(dxf, BaseObra, descripcion_obra, estado);
  // The tail template closes the entities section and the file.
  vuelca_fichero_en_texto(dxf, CarpetaPrograma + "\\RUdFinal.DXF");
  dxf.cierra();
}

}  // namespace walls
