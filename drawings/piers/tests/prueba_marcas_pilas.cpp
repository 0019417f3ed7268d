// The run's bar marks: Ultdespi.txt written and read back, a file without its key line, a missing
// file (the box, then the I/O error), and the keyed register: exact key lines, the first entry of
// a repeated key, a key not there.

#include <gtest/gtest.h>

#include <string>

#include "common/errores.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

class MarcasPilas : public PruebaObraPilas {};

TEST_F(MarcasPilas, UltimoDespieceSeReescribeEntero) {
  escribe_ultimo_despiece_pilas(41);
  escribe_ultimo_despiece_pilas(7);
  EXPECT_EQ(lee_bytes("Ultdespi.txt"), "**ULTIMO\r\n7\r\n");
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 7);

  escribe_bytes("Ultdespi.txt", "otra cosa\r\n**ULTIMOS\r\n9\r\n**ULTIMO\r\n23\r\n");
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 23);
  // Without the key line no mark has been used yet.
  escribe_bytes("Ultdespi.txt", "**ULTIMOS\r\n9\r\n");
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 0);
}

TEST_F(MarcasPilas, UltimoDespieceAusenteAvisaYCortaLaEjecucion) {
  EXPECT_THROW(lee_ultimo_despiece_pilas(), ErrorES);
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :ultdespi.txt");
}

TEST_F(MarcasPilas, RegistroDeMarcasPorClaveExacta) {
  GeneradorAleatorioPlanos = [] { return 4711u; };
  nuevo_archivo_auxiliar_despiece();
  TArchivoTexto f;
  crea_archivo_nro_despiece(f);
  f.escribe_linea("**ZAPATA.ARMADURA.FRONTAL");
  cierra_archivo_nro_despiece(f);
  anota_marca_registro_pilas("**F10", 12);
  anota_marca_registro_pilas("**F1", 3);
  anota_marca_registro_pilas("**Z1", 20);  // the shaft's
  anota_marca_registro_pilas("**Z1", 31);  // the piles' later

  EXPECT_EQ(busca_marca_registro_pilas("**F1"), 3);
  EXPECT_EQ(busca_marca_registro_pilas("**F10"), 12);
  EXPECT_EQ(busca_marca_registro_pilas("**Z1"), 20);
  EXPECT_EQ(busca_marca_registro_pilas("**F"), 0);
  EXPECT_EQ(lee_bytes("Nrodespi4711.txt"),
            "**ZAPATA.ARMADURA.FRONTAL\r\n**F10\r\n12\r\n**F1\r\n3\r\n"
            "**Z1\r\n20\r\n**Z1\r\n31\r\n");
}

}  // namespace
