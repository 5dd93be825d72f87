#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/Volumes.h"

namespace korv {
namespace {

// A machine with a USB stick whose label has a space, a second mount over
// /mnt/dados and the usual kernel and snap mounts.
constexpr const char* kMontagens =
    "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
    "udev /dev devtmpfs rw,nosuid,relatime,size=8000000k 0 0\n"
    "tmpfs /run tmpfs rw,nosuid,nodev,noexec,relatime 0 0\n"
    "/dev/sda2 / ext4 rw,relatime,errors=remount-ro 0 0\n"
    "cgroup2 /sys/fs/cgroup cgroup2 rw,nosuid 0 0\n"
    "/dev/loop3 /snap/core22/1380 squashfs ro,nodev,relatime 0 0\n"
    "/dev/sda3 /home ext4 rw,relatime 0 0\n"
    "/dev/sdb1 /media/ana/PEN\\040DRIVE vfat rw,nosuid,nodev,uid=1000 0 0\n"
    "/dev/sr0 /media/ana/CD iso9660 ro,nosuid,nodev 0 0\n"
    "/dev/sdc1 /mnt/dados ext4 ro,relatime 0 0\n"
    "/dev/sdd1 /mnt/dados xfs rw,relatime 0 0\n"
    "linha incompleta\n";

TEST(Volumes, TheMountTableKeepsStorageOnly) {
  const auto volumes = LeMontagens(kMontagens);
  std::vector<std::string> pontos;
  for (const auto& v : volumes) pontos.push_back(v.pontoMontagem.string());
  const std::vector<std::string> esperados{"/", "/home", "/media/ana/PEN DRIVE", "/media/ana/CD", "/mnt/dados"};
  ASSERT_EQ(pontos, esperados);
  EXPECT_TRUE(volumes[3].somenteLeitura);
  // The later mount over /mnt/dados is the one seen.
  EXPECT_EQ(volumes[4].tipo, "xfs");
  EXPECT_FALSE(volumes[4].somenteLeitura);
}

TEST(Volumes, AFolderBelongsToTheDeepestMountAboveIt) {
  const auto volumes = LeMontagens(kMontagens);
  const struct {
    const char* pasta;
    const char* volume;
  } casos[] = {
      {"/home/ana/korv", "/home"},
      {"/home", "/home"},
      {"/homes/korv", "/"},  // a name that only starts like a mount point
      {"/media/ana/PEN DRIVE/copias/", "/media/ana/PEN DRIVE"},
      {"/opt/korv/../korv", "/"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pasta);
    EXPECT_EQ(VolumeDaPasta(volumes, c.pasta).pontoMontagem, c.volume);
  }
  EXPECT_EQ(VolumeDaPasta({}, "/home/ana").pontoMontagem, "/");
}

}  // namespace
}  // namespace korv
