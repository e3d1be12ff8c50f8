# settings */ for the run /* first
select a # note */ here
, b from t # from /* here
where b = '#x' and c = `d#e`; # done
update t set a = 1 # set it
 where b = 2;
