// First general-data listing of the composite bridge.

#include "bridges/composite/datos_generales_dat_tablero.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"

namespace {
constexpr int kModuloCajonMixto = 10;  // module line of the composite-box listings
constexpr int kSangriaListado = 5;
}  // namespace

void escribe_datos_generales_dat_zevu(SalidaEstado* /*estado*/) {
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".DAT");
  escribe_cabecera_listado(f, TituloProyecto, kModuloCajonMixto, kSangriaListado);
  f.cierra();
}
